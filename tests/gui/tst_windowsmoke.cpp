// Every tool's windows opened once, on whatever display platform the test
// runs on: offscreen in the suite, a Wayland compositor in the Wayland check.
// Each window must show, stay above its owner, and a report or message box
// must be modal; any warning Qt prints fails the test.
#include "app/launcherwindow.h"
#include "app/toolcatalog.h"
#include "core/inputprofile.h"
#include "core/scramble.h"
#include "core/toolid.h"
#include "shell/qtplatform.h"
#include "support/fakeplatform.h"
#include "support/guitest.h"
#include "support/launcherfixture.h"

#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace orbelle;
using namespace orbelle::test;

namespace {

// The visible top-level window other than those given.
QWidget *otherVisibleWindow(const QList<QWidget *> &known)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !known.contains(window))
            return window;
    }
    return nullptr;
}

} // namespace

class TstWindowSmoke : public QObject, private LauncherFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyToolsWindowsOpen_data();
    void everyToolsWindowsOpen();
    void messageBoxIsModalOverItsWindow();

private:
    void checkShownAbove(QWidget *window, QWidget *owner);
};

void TstWindowSmoke::init()
{
    // A display platform's complaints go to stderr, where users see them. The
    // offscreen platform's notes on what it cannot do are nobody's concern.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    startLauncher(LauncherStart{true, true, true});
}

void TstWindowSmoke::cleanup()
{
    finishLauncher();
}

void TstWindowSmoke::checkShownAbove(QWidget *window, QWidget *owner)
{
    QVERIFY(window);
    QVERIFY2(QTest::qWaitForWindowExposed(window), qPrintable(window->objectName()));
    QVERIFY(window->windowHandle());
    QCOMPARE(window->windowHandle()->transientParent(), owner->windowHandle());
}

void TstWindowSmoke::everyToolsWindowsOpen_data()
{
    QTest::addColumn<ToolId>("tool");
    for (ToolId tool : kAllTools)
        QTest::newRow(toolRow(tool).commandWord) << tool;
}

void TstWindowSmoke::everyToolsWindowsOpen()
{
    QFETCH(ToolId, tool);
    m_launcher->selectTool(tool);
    settle();
    QWidget *input = visibleWindow(QLatin1String(toolRow(tool).inputForm));
    checkShownAbove(input, m_launcher.get());
    if (QTest::currentTestFailed())
        return;

    QVERIFY(requestReading(input, tool));
    settle();
    QWidget *reading = otherVisibleWindow({m_launcher.get(), input});
    checkShownAbove(reading, m_launcher.get());
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!input->isVisible());

    if (tool == ToolId::Fruit) {
        QWidget *fruit = reading->findChild<QWidget *>("picSmallFruit_0");
        QVERIFY(fruit);
        QTest::mouseClick(fruit, Qt::LeftButton);
        settle();
        QVERIFY(reading->isVisible());
    }

    auto *print = reading->findChild<QPushButton *>("cmdPrint");
    if (print && print->isEnabled()) {
        QTest::mouseClick(print, Qt::LeftButton);
        settle();
        QWidget *report = otherVisibleWindow({m_launcher.get(), reading});
        checkShownAbove(report, reading);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(report->objectName().endsWith(QLatin1String("Save")));
        QCOMPARE(QGuiApplication::modalWindow(), report->windowHandle());
        report->close();
        settle();
        QCOMPARE(QGuiApplication::modalWindow(), nullptr);
    }
}

// The real message box, as the program shows it: modal, over the window that
// asked. It is looked at and closed from within its own event loop.
void TstWindowSmoke::messageBoxIsModalOverItsWindow()
{
    m_launcher->selectTool(ToolId::Health);
    settle();
    QWidget *input = visibleWindow(QStringLiteral("frmHealthAstrologyMain"));
    checkShownAbove(input, m_launcher.get());
    if (QTest::currentTestFailed())
        return;

    QString seen;
    QTimer poll;
    int tries = 0;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->windowHandle() && box->isVisible()) {
            if (QTest::qWaitForWindowExposed(box)) {
                seen = box->text();
                if (QGuiApplication::modalWindow() != box->windowHandle())
                    seen += QStringLiteral(" (not modal)");
                if (box->windowHandle()->transientParent() != input->windowHandle())
                    seen += QStringLiteral(" (not over its window)");
            }
            box->accept();
        } else if (++tries > 200) {
            // Never shown where it can be seen: close whatever is there.
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (auto *stray = qobject_cast<QMessageBox *>(window))
                    stray->reject();
            }
        }
    });
    poll.start(50);
    QtPlatform platform;
    platform.showMessage(input, MessageIcon::Information, QStringLiteral("Please Enter Your Name"));
    poll.stop();
    QCOMPARE(seen, QStringLiteral("Please Enter Your Name"));
}

QTEST_MAIN(TstWindowSmoke)
#include "tst_windowsmoke.moc"
