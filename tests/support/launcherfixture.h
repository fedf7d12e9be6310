#pragma once

#include "app/launcherwindow.h"
#include "app/toolcatalog.h"
#include "core/scramble.h"
#include "fakeplatform.h"
#include "guitest.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace orbelle::test {

// The update reminder's stored date, as the suite keeps it.
inline const QString kReminderKey = QStringLiteral("Settings/") + ScrambleText("Duration");

// The reminder asked a day ago, so it stays quiet.
inline void quietUpdateReminder(FakePlatform &platform)
{
    platform.settings.insert(kReminderKey, ScrambleText("2026-12-09"));
}

// Types "ann" into every name box of a tool's input window, picks the date
// and presses the reading button; false when a control is missing.
[[nodiscard]] inline bool requestReading(QWidget *input, ToolId tool,
                                         const QString &day = QStringLiteral("2"),
                                         const QString &month = QStringLiteral("April"),
                                         const QString &year = QStringLiteral("1990"))
{
    const InputProfile &profile = *toolRow(tool).input;
    for (int i = 0; i < profile.nameBoxCount; ++i) {
        auto *box = input->findChild<QLineEdit *>(
            QLatin1String(profile.nameBoxes[std::size_t(i)].objectName));
        if (!box)
            return false;
        QTest::keyClicks(box, "ann");
    }
    if (profile.hasDateLists && !(pick(input->findChild<QComboBox *>("cboDate"), day) &&
                                  pick(input->findChild<QComboBox *>("cboMonth"), month) &&
                                  pick(input->findChild<QComboBox *>("cboYear"), year)))
        return false;
    auto *button = input->findChild<QAbstractButton *>(QLatin1String(profile.readingButton));
    if (!button)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// How a suite wants its launcher.
struct LauncherStart {
    bool quietReminder = false;
    bool allTools = false;  // the --all-tools edition
    bool maximized = false; // else 1000 x 700
};

// The launcher every GUI suite drives on the recording fake platform, with a
// folder of its own for the files a test writes. A suite derives from it and
// calls startLauncher() in init() and finishLauncher() in cleanup().
class LauncherFixture
{
protected:
    void startLauncher(const LauncherStart &start = {})
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_platform.reset();
        if (start.quietReminder)
            quietUpdateReminder(m_platform);
        m_launcher = std::make_unique<LauncherWindow>(m_platform);
        if (start.allTools)
            m_launcher->offerAllTools();
        if (start.maximized) {
            m_launcher->showMaximized();
        } else {
            m_launcher->resize(1000, 700);
            m_launcher->show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(m_launcher.get()));
    }

    // The launcher closes, and no window, unread message or unused answer is left.
    void finishLauncher()
    {
        m_launcher.reset();
        settle();
        QCOMPARE(leftoverWindows(), QStringList());
        m_platform.verify();
        m_dir.reset();
    }

    // Opens a tool as its launcher button does: its input window, or nullptr.
    QWidget *openTool(ToolId tool)
    {
        const QString button = QStringLiteral("cmdSelectOption_%1").arg(toolIndex(tool));
        auto *select = m_launcher ? m_launcher->findChild<QPushButton *>(button) : nullptr;
        if (!select)
            return nullptr;
        QTest::mouseClick(select, Qt::LeftButton);
        settle();
        return visibleWindow(QLatin1String(toolRow(tool).inputForm));
    }

    FakePlatform m_platform;
    std::unique_ptr<LauncherWindow> m_launcher;
    std::unique_ptr<QTemporaryDir> m_dir;
};

} // namespace orbelle::test
