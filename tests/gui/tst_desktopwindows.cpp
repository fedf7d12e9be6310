// How the tool windows behave on a desktop: above the launcher, placed by
// their frame, within a small screen, and complete by keyboard. The screen is
// a 1024x768 one with window frames (see main() below).
#include "app/launcherwindow.h"
#include "app/toolcatalog.h"
#include "core/inputprofile.h"
#include "core/scramble.h"
#include "core/toolid.h"
#include "shell/focusstyle.h"
#include "shell/linklabel.h"
#include "shell/windowplacement.h"
#include "support/fakeplatform.h"
#include "support/guitest.h"
#include "support/launcherfixture.h"
#include "support/styledmain.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <vector>

using namespace orbelle;
using namespace orbelle::test;

namespace {

// The three Health windows the tests walk: the input window, the reading opened from it by Next,
// and the report opened by Print on the reading.
const QString kInput = QStringLiteral("frmHealthAstrologyMain");
const QString kReading = QStringLiteral("frmHealthAstrologyDisplay");
const QString kReport = QStringLiteral("frmHealthAstrologySave");

// The record an information box leaves, compared with what takeMessage returns.
RecordedMessage info(const QString &text)
{
    return {QStringLiteral("message"), MessageIcon::Information, text};
}

// The primary screen's area for windows, on the 1024x768 screen main() asks runStyled for.
QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Where each tool's windows keep the switched-off "Make Money &Online":
// beside Help on the menu bar, or last in the Help menu.
struct MakeMoneyEntry {
    // The tool whose input and reading windows carry the entry.
    ToolId tool;
    // Object name of the QAction looked up in each of the tool's windows.
    const char *objectName;
    // True when the action must be the last item of mnuHelp, false when it sits directly on the
    // menu bar.
    bool inHelpMenu;
};
// One entry per tool, found by tool in checkMakeMoneyEntry.
constexpr MakeMoneyEntry kMakeMoneyEntries[] = {
    {ToolId::Financial, "mnuMakeMoney", false},
    {ToolId::Flower, "mkmoney", true},
    {ToolId::Food, "mnumakemoney", true},
    {ToolId::Fruit, "mnumakemoney", true},
    {ToolId::Health, "mnuMakeMoney", false},
    {ToolId::PowerSign, "mnuMakeMoneyOnline", false},
    {ToolId::HealingSign, "mnuMakeMoneyOnline", false},
    {ToolId::Yoga, "mkmoney", true},
};

// Checks a window's entry; a window without a menu bar (Financial's input
// window) has none.
void checkMakeMoneyEntry(QWidget *window, ToolId tool)
{
    const auto *bar = window->findChild<QMenuBar *>();
    // Windows with no menu bar, or one with no actions, are skipped.
    if (!bar || bar->actions().isEmpty())
        return;
    const MakeMoneyEntry *entry =
        std::find_if(std::begin(kMakeMoneyEntries), std::end(kMakeMoneyEntries),
                     [tool](const MakeMoneyEntry &e) { return e.tool == tool; });
    // A failed check in this helper returns from the helper only; QTest still records the test as
    // failed.
    auto *action = window->findChild<QAction *>(QLatin1String(entry->objectName));
    QVERIFY2(action, qPrintable(window->objectName()));
    QCOMPARE(action->text(), QStringLiteral("Make Money &Online"));
    QVERIFY(!action->isEnabled());
    auto *help = window->findChild<QMenu *>(QStringLiteral("mnuHelp"));
    QVERIFY(help);
    // Placement is checked both ways, e.g. Flower's "mkmoney" must be last in Help and absent from
    // the bar, while Health's "mnuMakeMoney" sits on the bar and is not last in Help.
    QCOMPARE(help->actions().last() == action, entry->inHelpMenu);
    QCOMPARE(bar->actions().contains(action), !entry->inHelpMenu);
}

} // namespace

class TstDesktopWindows : public QObject, private LauncherFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void toolWindowsStayAboveTheLauncher_data();
    void toolWindowsStayAboveTheLauncher();
    void frameStandsAtTheTopAfterAQuestion();
    void everyWindowFitsASmallScreen_data();
    void everyWindowFitsASmallScreen();
    void inputAndReadingWindowsKeepTheirSize();
    void escapeClosesTheReportAndAbout();
    void enterPressesTheFocusedButton();
    void enterInADateListAsksForTheReading();
    void altAndMetaCannotTypePastTheFilter();
    void launcherTabsRowByRow();
    void yearListScrolls();
    void focusIsVisibleOnButtonsAndReadingBoxes();
    void linksAreReachedWithTabAndOpenWithEnter();
    void everyToolsWindowsFitAndStayAbove_data();
    void everyToolsWindowsFitAndStayAbove();

private:
    // Clicks launcher button cmdSelectOption_<n> and returns the named window if visible; in these
    // tests 4 opens Health and 6 the planet-sign tool.
    QWidget *open(int optionButton, const QString &form)
    {
        QTest::mouseClick(m_launcher->findChild<QPushButton *>(
                              QStringLiteral("cmdSelectOption_%1").arg(optionButton)),
                          Qt::LeftButton);
        settle();
        return visibleWindow(form);
    }
    // Health input, a birth for "ann" on 2 April 1990, then Next; nullptr when the input did not
    // open or the entry failed.
    QWidget *healthReading()
    {
        QWidget *input = open(4, kInput);
        if (!input || !enterBirth(input, "ann", "2", "April", "1990"))
            return nullptr;
        QTest::mouseClick(input->findChild<QPushButton *>("cmdNext"), Qt::LeftButton);
        return visibleWindow(kReading);
    }
    // Adds Print on the Health reading; nullptr when the reading did not open.
    QWidget *healthReport()
    {
        QWidget *reading = healthReading();
        if (!reading)
            return nullptr;
        QTest::mouseClick(reading->findChild<QPushButton *>("cmdPrint"), Qt::LeftButton);
        return visibleWindow(kReport);
    }
    // Maps each form name the data tables use to the steps that open it; any other name gives
    // nullptr, which the caller's QVERIFY fails on.
    QWidget *windowNamed(const QString &form)
    {
        if (form == kInput)
            return open(4, kInput);
        if (form == kReading)
            return healthReading();
        if (form == kReport)
            return healthReport();
        if (form == QLatin1String("frmZodiacHealingSignMain"))
            return open(6, form);
        if (form == QLatin1String("frmZodiacHealingSignDisplay")) {
            QWidget *input = open(6, QStringLiteral("frmZodiacHealingSignMain"));
            // The planet-sign reading is made for 10 May 1975.
            if (!input || !enterBirth(input, "ann", "10", "May", "1975"))
                return nullptr;
            QTest::mouseClick(input->findChild<QPushButton *>("cmdNext"), Qt::LeftButton);
            return visibleWindow(form);
        }
        return nullptr;
    }
};

void TstDesktopWindows::init()
{
    // The same start as the accessibility test: quiet reminder, not every tool offered, maximized.
    startLauncher(LauncherStart{true, false, true});
}

void TstDesktopWindows::cleanup()
{
    finishLauncher();
}

void TstDesktopWindows::toolWindowsStayAboveTheLauncher_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("above");
    // "frmMDI" stands for the launcher itself; only the report's owner is another tool window.
    QTest::newRow("Health input") << kInput << "frmMDI";
    QTest::newRow("Health reading") << kReading << "frmMDI";
    QTest::newRow("report over its reading") << kReport << kReading;
    QTest::newRow("planet-sign input") << "frmZodiacHealingSignMain"
                                       << "frmMDI";
    QTest::newRow("planet-sign reading") << "frmZodiacHealingSignDisplay"
                                         << "frmMDI";
}

void TstDesktopWindows::toolWindowsStayAboveTheLauncher()
{
    QFETCH(QString, form);
    QFETCH(QString, above);
    QWidget *window = windowNamed(form);
    QVERIFY(window);
    QVERIFY(window->windowHandle());
    // frmMDI maps to the fixture's launcher; any other name is looked up as a visible window.
    QWidget *owner = above == QLatin1String("frmMDI") ? m_launcher.get() : visibleWindow(above);
    QVERIFY(owner);
    // The window's transient parent must be its owner's window handle.
    QCOMPARE(window->windowHandle()->transientParent(), owner->windowHandle());
    // X11 writes WM_TRANSIENT_FOR, which keeps the window above its owner,
    // for dialog-type windows only.
    QCOMPARE(window->windowHandle()->type(), Qt::Dialog);
}

void TstDesktopWindows::frameStandsAtTheTopAfterAQuestion()
{
    // The reminder is due: its question runs before the window shows.
    m_platform.settings.insert(kReminderKey, ScrambleText("2026-11-01"));
    m_platform.yesNoAnswers.enqueue(false);
    QWidget *input = open(4, kInput);
    QVERIFY(input);
    // The first message recorded is the reminder's question.
    QCOMPARE(m_platform.takeMessage().kind, QStringLiteral("question"));
    // Asked before the window stands anywhere, so over the launcher, not a
    // window not yet placed (whose box would open at the screen's corner).
    QCOMPARE(m_platform.lastMessageParent, m_launcher.get());
    QVERIFY(QTest::qWaitForWindowExposed(input));
    const QRect frame = input->frameGeometry();
    // The frame's top meets the available area's top and its centre lies within 1 pixel of the
    // area's centre, allowing for integer halving of odd widths.
    QCOMPARE(frame.top(), available().top());
    QVERIFY2(qAbs(frame.center().x() - available().center().x()) <= 1,
             qPrintable(QStringLiteral("frame %1..%2").arg(frame.left()).arg(frame.right())));
    // The About window opens centred over the window that opened it.
    QVERIFY(trigger(input, QStringLiteral("mnuAbout")));
    QWidget *about = visibleWindow(QStringLiteral("frmAbout"));
    QVERIFY(about);
    // The About window must be a dialog owned by the input window, centred on it within 1 pixel,
    // and not above the available area.
    QCOMPARE(about->windowHandle()->transientParent(), input->windowHandle());
    QCOMPARE(about->windowHandle()->type(), Qt::Dialog);
    QVERIFY(qAbs(about->frameGeometry().center().x() - frame.center().x()) <= 1);
    QVERIFY(about->frameGeometry().top() >= available().top());
    about->close();
}

void TstDesktopWindows::everyWindowFitsASmallScreen_data()
{
    QTest::addColumn<QString>("form");
    // The five forms windowNamed knows how to open.
    for (const char *form :
         {"frmHealthAstrologyMain", "frmHealthAstrologyDisplay", "frmHealthAstrologySave",
          "frmZodiacHealingSignMain", "frmZodiacHealingSignDisplay"})
        QTest::newRow(form) << QString::fromLatin1(form);
}

void TstDesktopWindows::everyWindowFitsASmallScreen()
{
    QFETCH(QString, form);
    QWidget *window = windowNamed(form);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The whole frame, not only the client area, must lie inside the available area; the failure
    // text gives size and place, e.g. "800x700 at 112,0".
    QVERIFY2(available().contains(window->frameGeometry()),
             qPrintable(QStringLiteral("%1x%2 at %3,%4")
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())
                            .arg(window->frameGeometry().x())
                            .arg(window->frameGeometry().y())));
}

void TstDesktopWindows::inputAndReadingWindowsKeepTheirSize()
{
    QWidget *reading = healthReading();
    QVERIFY(reading);
    QWidget *input = loadedWindow(kInput);
    // Equal minimum and maximum sizes mean neither the input nor the reading can be resized.
    for (QWidget *window : {input, reading})
        QCOMPARE(window->minimumSize(), window->maximumSize());
    // On a screen shorter than the Health reading it scrolls rather than
    // crushing its rows, and every control can be scrolled to.
    fixToNaturalSize(qobject_cast<QMainWindow *>(reading), QRect(0, 0, 1024, 600), QMargins());
    auto *scroll = reading->findChild<QScrollArea *>(QStringLiteral("scrollWindowContent"));
    QVERIFY(scroll);
    QVERIFY(QTest::qWaitForWindowExposed(reading));
    settle();
    // A maximum above 0 means the content is taller than the viewport and can scroll.
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    QWidget *exit = reading->findChild<QPushButton *>("cmdExit");
    QVERIFY(exit);
    scroll->ensureWidgetVisible(exit);
    // Exit's rectangle, mapped into viewport coordinates after ensureWidgetVisible, must lie
    // wholly inside the viewport.
    const QRect shown(exit->mapTo(scroll->viewport(), QPoint(0, 0)), exit->size());
    QVERIFY(scroll->viewport()->rect().contains(shown));
    // The report stays resizable.
    QWidget *report =
        (QTest::mouseClick(reading->findChild<QPushButton *>("cmdPrint"), Qt::LeftButton),
         visibleWindow(kReport));
    QVERIFY(report);
    QVERIFY(report->minimumSize() != report->maximumSize());
}

void TstDesktopWindows::escapeClosesTheReportAndAbout()
{
    QWidget *report = healthReport();
    QVERIFY(report);
    // Escape is sent to the report's text box RTB, not the window; it must still close the report
    // and leave the reading shown.
    QTest::keyClick(report->findChild<QWidget *>("RTB"), Qt::Key_Escape);
    settle();
    QVERIFY(!visibleWindow(kReport));
    QVERIFY(visibleWindow(kReading));

    // About is reached from the launcher's own menu.
    QVERIFY(trigger(m_launcher.get(), QStringLiteral("mnuAbout")));
    QWidget *about = visibleWindow(QStringLiteral("frmAbout"));
    QVERIFY(about);
    QTest::keyClick(about, Qt::Key_Escape);
    settle();
    QVERIFY(!visibleWindow(QStringLiteral("frmAbout")));
}

void TstDesktopWindows::enterPressesTheFocusedButton()
{
    auto *health = m_launcher->findChild<QPushButton *>("cmdSelectOption_4");
    health->setFocus();
    // Return on the focused Health button must open its input window, as a click does.
    QTest::keyClick(health, Qt::Key_Return);
    settle();
    QWidget *input = visibleWindow(kInput);
    QVERIFY(input);

    auto *next = input->findChild<QPushButton *>("cmdNext");
    next->setFocus();
    // Keypad Enter on Next with no name entered brings the name message, showing Next was pressed.
    QTest::keyClick(next, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(m_platform.takeMessage(), info("Please Enter Your Name"));

    auto *exit = input->findChild<QPushButton *>("cmdExit");
    QVERIFY(exit);
    exit->setFocus();
    // Return on Exit must leave no loaded input window, not only a hidden one.
    QTest::keyClick(exit, Qt::Key_Return);
    settle();
    QVERIFY(!loadedWindow(kInput));
}

void TstDesktopWindows::enterInADateListAsksForTheReading()
{
    QWidget *input = open(4, kInput);
    QVERIFY(enterBirth(input, "ann", "2", "April", "1990"));
    auto *year = input->findChild<QComboBox *>("cboYear");
    year->setFocus();
    // After a full entry, Return in the year list opens the reading with no click on Next.
    QTest::keyClick(year, Qt::Key_Return);
    QVERIFY(visibleWindow(kReading));
}

void TstDesktopWindows::altAndMetaCannotTypePastTheFilter()
{
    QWidget *input = open(4, kInput);
    auto *name = input->findChild<QLineEdit *>("txtName");
    name->setFocus();
    QTest::keyClicks(name, "ab");
    QTest::keyClick(name, '3', Qt::AltModifier);
    QTest::keyClick(name, 'j', Qt::AltModifier);
    QTest::keyClick(name, '-', Qt::AltModifier);
    QTest::keyClick(name, '7', Qt::MetaModifier);
    QTest::keyClick(name, '.', Qt::AltModifier | Qt::MetaModifier);
    // Control with Alt is AltGr on some keyboards, and a box types what it
    // carries; so does Control with a keypad key. Only Control alone (or
    // with Shift) edits and types nothing.
    QTest::keyClick(name, '3', Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(name, 'k', Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(name, '-', Qt::ControlModifier | Qt::MetaModifier);
    QTest::keyClick(name, Qt::Key_3, Qt::ControlModifier | Qt::KeypadModifier);
    // Trace: "ab" gives AB, Alt+j gives J, Control+Alt+k gives K; the other seven keys (digits and
    // punctuation) are refused, and letters are stored upper case.
    QCOMPARE(name->text(), QStringLiteral("ABJK"));
    // Each refused key leaves one information message, seven in all.
    for (int refused = 0; refused < 7; ++refused)
        QCOMPARE(m_platform.takeMessage(), info("Please Enter only Letters"));

    // Text from an input method (a compose key, a dead key) is held to the
    // same filter as a key.
    QInputMethodEvent composed;
    // An accented letter followed by a digit: the whole commit is refused, the text stays as it
    // was, and one message is left.
    composed.setCommitString(QStringLiteral("\u00E99"));
    QApplication::sendEvent(name, &composed);
    QCOMPARE(name->text(), QStringLiteral("ABJK"));
    QCOMPARE(m_platform.takeMessage(), info("Please Enter only Letters"));
    QInputMethodEvent letters;
    // A commit of plain letters is taken, upper-cased, giving ABJKLO.
    letters.setCommitString(QStringLiteral("lo"));
    QApplication::sendEvent(name, &letters);
    QCOMPARE(name->text(), QStringLiteral("ABJKLO"));
    // Input methods are switched off on the box; the events above are sent to it directly.
    QVERIFY(!name->testAttribute(Qt::WA_InputMethodEnabled));

    // Control alone still edits: select all, and the next letter replaces it.
    QTest::keyClick(name, 'a', Qt::ControlModifier);
    QTest::keyClicks(name, "z");
    QCOMPARE(name->text(), QStringLiteral("Z"));
}

void TstDesktopWindows::launcherTabsRowByRow()
{
    auto *first = m_launcher->findChild<QPushButton *>("cmdSelectOption_4");
    first->setFocus();
    QStringList order{first->objectName()};
    // Eight Tabs from cmdSelectOption_4 give nine names, the last one back at the first button.
    for (int step = 0; step < 8; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    // Then the banner link under the bar, the link at the foot and Exit beside
    // it, and round to the first button again.
    QCOMPARE(order, (QStringList{"cmdSelectOption_4", "cmdSelectOption_2", "cmdSelectOption_7",
                                 "cmdSelectOption_3", "cmdSelectOption_6", "lblQuilloryBanner",
                                 "Label7", "cmdMdiExit", "cmdSelectOption_4"}));

    // With every tool offered the bar has two full rows; Tab still reads them as seen.
    m_launcher->offerAllTools();
    // After offerAllTools, the eight buttons cmdSelectOption_0 to cmdSelectOption_7.
    QPushButton *bar[8];
    for (int i = 0; i < 8; ++i)
        bar[i] = m_launcher->findChild<QPushButton *>(QStringLiteral("cmdSelectOption_%1").arg(i));
    std::vector<QPushButton *> seen(bar, bar + 8);
    // Sorted by position on screen, top row first and left to right within a row: a button at y
    // 40, x 300 comes before one at y 80, x 10.
    std::sort(seen.begin(), seen.end(), [](QPushButton *a, QPushButton *b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    seen.front()->setFocus();
    QStringList tabbed{seen.front()->objectName()};
    for (int step = 0; step < 8; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        tabbed << QApplication::focusWidget()->objectName();
    }
    QStringList expected;
    for (QPushButton *button : seen)
        expected << button->objectName();
    // After the eight buttons, the ninth Tab lands on the banner link.
    expected << QStringLiteral("lblQuilloryBanner");
    QCOMPARE(tabbed, expected);
}

void TstDesktopWindows::yearListScrolls()
{
    QWidget *input = open(4, kInput);
    auto *year = input->findChild<QComboBox *>("cboYear");
    year->showPopup();
    QWidget *popup = year->view()->window();
    QVERIFY(popup->isVisible());
    // Rows shown = popup height over one row's height, e.g. 340 / 20 = 17, which must fall between
    // 10 and 17.
    const int rows = popup->height() / year->view()->sizeHintForRow(0);
    QVERIFY2(rows >= 10 && rows <= 17, qPrintable(QString::number(rows)));
    year->hidePopup();
}

void TstDesktopWindows::focusIsVisibleOnButtonsAndReadingBoxes()
{
    QWidget *reading = healthReading();
    QVERIFY(reading);
    QVERIFY(activate(reading));
    auto *box = reading->findChild<QPlainTextEdit *>();
    auto *exit = reading->findChild<QPushButton *>("cmdExit");
    auto *back = reading->findChild<QPushButton *>("cmdBack");
    QVERIFY(box && box->isReadOnly() && exit && back);
    // For the reading box and Exit in turn: focus on Back, grab, focus on the control, grab again;
    // the two images must differ, so focus is drawn.
    for (QWidget *control : {static_cast<QWidget *>(box), static_cast<QWidget *>(exit)}) {
        back->setFocus(Qt::TabFocusReason);
        const QImage unfocused = control->grab().toImage();
        control->setFocus(Qt::TabFocusReason);
        QVERIFY(control->hasFocus());
        QVERIFY2(control->grab().toImage() != unfocused, qPrintable(control->objectName()));
    }
}

void TstDesktopWindows::linksAreReachedWithTabAndOpenWithEnter()
{
    QWidget *input = open(4, kInput);
    QVERIFY(activate(input));
    auto *exit = input->findChild<QPushButton *>("cmdExit");
    // Starts from Exit, the last button, so three Tabs reach the three links below.
    exit->setFocus(Qt::TabFocusReason);
    // Tab goes on from the buttons to the links below them, in the order seen.
    QStringList links;
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        links << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(links, (QStringList{"Label61", "lblCobrand", "lblFullBrand"}));
    // The last link reached is a LinkLabel, whose target is compared below.
    auto *fullBrand = qobject_cast<LinkLabel *>(QApplication::focusWidget());
    QVERIFY(fullBrand);
    const QImage focused = fullBrand->grab().toImage();
    QTest::keyClick(fullBrand, Qt::Key_Return);
    // Return must open exactly its own target URL, once.
    QCOMPARE(m_platform.openedUrls, QList<QUrl>{fullBrand->target()});
    exit->setFocus(Qt::TabFocusReason);
    // Once focus moves back to Exit the link must look different from when it was focused.
    QVERIFY2(fullBrand->grab().toImage() != focused, "the focused link looks the same");
}

void TstDesktopWindows::everyToolsWindowsFitAndStayAbove_data()
{
    QTest::addColumn<ToolId>("tool");
    // One row per tool, named by its command word.
    for (ToolId tool : kAllTools)
        QTest::newRow(toolRow(tool).commandWord) << tool;
}

// Every window of every tool, as a reading goes: the input window, the
// reading window, the fruit's result and the report.
void TstDesktopWindows::everyToolsWindowsFitAndStayAbove()
{
    QFETCH(ToolId, tool);
    // All tools are offered first so any tool can be selected.
    m_launcher->offerAllTools();
    m_launcher->selectTool(tool);
    settle();
    QWidget *input = visibleWindow(QLatin1String(toolRow(tool).inputForm));
    QVERIFY(input);
    QVERIFY(QTest::qWaitForWindowExposed(input));

    // Checks one window: frame inside the available area, transient for its owner, a dialog, and
    // of fixed size when asked; a failure inside returns from this lambda only.
    const auto checkWindow = [&](QWidget *window, QWidget *owner, bool fixed) {
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        settle();
        const QRect frame = window->frameGeometry();
        QVERIFY2(available().contains(frame), qPrintable(QStringLiteral("%1: %2x%3 at %4,%5")
                                                             .arg(window->objectName())
                                                             .arg(frame.width())
                                                             .arg(frame.height())
                                                             .arg(frame.x())
                                                             .arg(frame.y())));
        QCOMPARE(window->windowHandle()->transientParent(), owner->windowHandle());
        QCOMPARE(window->windowHandle()->type(), Qt::Dialog);
        if (fixed)
            QVERIFY2(window->minimumSize() == window->maximumSize(),
                     qPrintable(window->objectName()));
    };
    checkWindow(input, m_launcher.get(), true);
    checkMakeMoneyEntry(input, tool);

    // The reading is asked for with requestReading's default date.
    QVERIFY(requestReading(input, tool));
    settle();
    QWidget *reading = nullptr;
    // The reading is taken as any visible top-level window other than the launcher and the input;
    // the last match is kept.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window != m_launcher.get() && window != input)
            reading = window;
    }
    checkWindow(reading, m_launcher.get(), true);
    checkMakeMoneyEntry(reading, tool);

    if (tool == ToolId::Fruit) {
        QWidget *box = reading->findChild<QWidget *>("picSmallFruit_0");
        QVERIFY(box);
        QTest::mouseClick(box, Qt::LeftButton);
        // The same reading window is checked again in its result state after a fruit box is
        // clicked.
        checkWindow(reading, m_launcher.get(), true);
    }
    auto *print = reading->findChild<QPushButton *>("cmdPrint");
    // Only tools whose reading has an enabled Print get a report check.
    if (print && print->isEnabled()) {
        QTest::mouseClick(print, Qt::LeftButton);
        settle();
        QWidget *report = nullptr;
        // The report is found as a visible top-level window whose name ends in "Save", as
        // frmHealthAstrologySave does.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->objectName().endsWith(QLatin1String("Save")))
                report = window;
        }
        // The report is owned by the reading, not the launcher, and need not be of fixed size.
        checkWindow(report, reading, false);
        report->close();
    }
}

// A 1024x768 screen whose windows have frames, as a small laptop shows them.
int main(int argc, char **argv)
{
    // The screen size given to runStyled, 1024 wide and 768 high.
    return orbelle::test::runStyled<TstDesktopWindows>(argc, argv, {1024, 768});
}

#include "tst_desktopwindows.moc"
