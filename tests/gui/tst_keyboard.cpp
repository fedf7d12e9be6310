// The suite by keyboard alone: Tab in the order the eye reads, a first focus
// that Enter cannot turn into an advert, access keys that act, and a paste
// that goes through the name filter.
#include "shell/clickactivation.h"
#include "shell/focusstyle.h"
#include "shell/siteaddresses.h"
#include "support/fakeplatform.h"
#include "support/styledmain.h"
#include "toolwalk.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <memory>

using namespace orbelle;
using namespace orbelle::test;

// Registers Stage with Qt's meta-type system so that the stage column filled by addToolStageRows
// can be read back with QFETCH(Stage, stage).
Q_DECLARE_METATYPE(orbelle::test::Stage)

namespace {

// Gives the control's rectangle in window coordinates so that controls inside different boxes or
// pages can be compared. For example, a control at (10, 5) inside a box placed at (100, 40) comes
// back at (110, 45) with its own size.
QRect placeIn(QWidget *window, QWidget *control)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// The controls Tab can reach in the window as it stands.
QList<QWidget *> tabStops(QWidget *window)
{
    // findChildren searches the whole tree in creation order, not Tab order; checkTabWalk uses
    // only the first entry, as its starting point, and the length, as the number of stops a full
    // walk must visit.
    QList<QWidget *> stops;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // A control with a focus proxy hands Tab on to that proxy, which is counted in its own right.
    // A child that is itself a window is skipped because Tab does not move into it, and hidden or
    // disabled controls cannot take the focus.
    for (QWidget *w : widgets) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy() && !w->isWindow())
            stops << w;
    }
    return stops;
}

// Read as the eye goes: the next control lies below the last, or in a column
// (or a place in a row) to the right of it.
bool readsOn(const QRect &from, const QRect &to)
{
    // Up to two pixels of overlap still count as reading on. QRect::bottom() is top + height - 1,
    // so a control with top 49 after one with bottom 50 passes as below (49 >= 48).
    constexpr int slack = 2;
    const bool below = to.top() >= from.bottom() - slack;
    const bool right = to.left() >= from.right() - slack;
    // A step that is neither below nor to the right counts as going backwards. A step to a column
    // further right passes even when it moves up, which lets a second column start back at the
    // top.
    return below || right;
}

QString name(QWidget *w)
{
    // Falls back to the class name so that a control without an object name can still be named in
    // failure messages.
    return w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className())
                                     : w->objectName();
}

// Walks Tab round the window once and checks the walk against the layout:
// every reachable control is visited once, and only the step from the last
// control back to the first goes up and to the left.
void checkTabWalk(QWidget *window, const QString &where)
{
    const QList<QWidget *> stops = tabStops(window);
    QVERIFY2(!stops.isEmpty(), qPrintable(where));
    QWidget *start = stops.front();
    // The walk starts on the first stop with a Tab reason, as a user's Tab would give it.
    start->setFocus(Qt::TabFocusReason);
    QList<QWidget *> walk{start};
    // The 200-step cap ends the loop if Tab never returns to the start; the walk then holds more
    // entries than there are stops, and the count comparison below fails.
    for (int step = 0; step < 200; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        // Each Tab must keep the focus inside this window, and a null focus widget fails here too.
        QVERIFY2(now && now->window() == window, qPrintable(where + ": Tab left the window"));
        if (now == start)
            break;
        // A control met twice before the walk returns to the start means Tab is circling in a
        // smaller loop that never reaches the first stop again.
        QVERIFY2(!walk.contains(now), qPrintable(where + ": Tab met " + name(now) + " twice"));
        walk << now;
    }
    QStringList names;
    for (QWidget *w : walk)
        names << name(w);
    // Since there are no repeats, equal counts mean the walk met as many controls as tabStops
    // found.
    QCOMPARE(walk.size(), stops.size());
    int backwards = 0;
    QStringList faults;
    for (int i = 0; i < walk.size(); ++i) {
        QWidget *from = walk[i];
        // The modulo wraps the last control back to the first so that the closing step is checked
        // too; that step normally goes up and left, which is why one backwards step is allowed
        // below.
        QWidget *to = walk[(i + 1) % walk.size()];
        if (!readsOn(placeIn(window, from), placeIn(window, to))) {
            ++backwards;
            faults << name(from) + " -> " + name(to);
        }
    }
    // The failure message lists each backwards step and then the whole walk in order.
    QVERIFY2(backwards <= 1,
             qPrintable(where + ": " + faults.join(", ") + "\nwalk: " + names.join(", ")));
}

} // namespace

// Each private slot is a Qt Test function, and a slot ending in _data fills the rows that its
// partner fetches; init and cleanup wrap every function and every row.
class TstKeyboard : public QObject, public LauncherFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabFollowsTheLayout_data();
    void tabFollowsTheLayout();
    void readingWindowsOpenOnAValue_data();
    void readingWindowsOpenOnAValue();
    void focusOnDarkTabBarsIsPlain_data();
    void focusOnDarkTabBarsIsPlain();
    void enterInAboutClosesIt();
    void linkGivenTheFocusByTheWindowDoesNotOpen();
    void fruitBoxTheWindowOpensOnTakesSpace();
    void altHThenOOpensOnlineHelp_data();
    void altHThenOOpensOnlineHelp();
    void accessKeyActsOnTheButtonInFront();
    void pasteGoesThroughTheFilter_data();
    void pasteGoesThroughTheFilter();
    void dropGoesThroughTheFilter();

private:
};

void TstKeyboard::init()
{
    // Runs before each test function and each data row, so every row begins with a newly started
    // launcher.
    startLauncher(LauncherStart{/* quietReminder */ true, /* allTools */ false,
                                /* maximized */ true});
}

void TstKeyboard::cleanup()
{
    finishLauncher();
}

void TstKeyboard::tabFollowsTheLayout_data()
{
    // Supplies the tool and stage columns fetched below, with one row per tool and stage.
    addToolStageRows();
}

void TstKeyboard::tabFollowsTheLayout()
{
    QFETCH(ToolId, tool);
    QFETCH(Stage, stage);
    QWidget *window = openStage(*m_launcher, tool, stage);
    QVERIFY(window);
    // Activation gives the window a focus widget, and checkTabWalk sends its Tab key clicks to
    // that widget.
    QVERIFY(activate(window));
    checkTabWalk(window, QStringLiteral("as opened"));
    // Every page of every tab control, as the user turns to it.
    const QList<QTabWidget *> tabs = window->findChildren<QTabWidget *>();
    // Turning a page changes which controls are visible, so the stops are gathered and walked
    // afresh for every page of every tab control, after settle().
    for (QTabWidget *tab : tabs) {
        for (int page = 0; page < tab->count(); ++page) {
            // Checked for each page, so a tab control on a page that is not shown is skipped.
            if (!tab->isVisible())
                continue;
            tab->setCurrentIndex(page);
            settle();
            checkTabWalk(window, tab->objectName() + QStringLiteral(" page ") + tab->tabText(page));
        }
    }
}

void TstKeyboard::readingWindowsOpenOnAValue_data()
{
    QTest::addColumn<ToolId>("tool");
    // One row per tool, named after the tool's command word.
    for (ToolId tool : kAllTools)
        QTest::addRow("%s", toolRow(tool).commandWord) << tool;
}

void TstKeyboard::readingWindowsOpenOnAValue()
{
    QFETCH(ToolId, tool);
    QWidget *window = openStage(*m_launcher, tool, Stage::Reading);
    QVERIFY(window);
    QVERIFY(activate(window));
    // After activation the focus must be inside the reading window and must not sit on a control
    // that ClickActivation marks as a link; a control with no ClickActivation passes.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus->window(), window);
    const ClickActivation *clickable = ClickActivation::of(focus);
    QVERIFY2(!clickable || clickable->role() != ClickRole::Link, qPrintable(name(focus)));
    // A window with tabs opens on its first tab control's tabs.
    if (auto *tabs = window->findChild<QTabWidget *>()) {
        QWidget *first = tabs;
        for (QTabWidget *other : window->findChildren<QTabWidget *>()) {
            if (other->isAncestorOf(first))
                first = other;
        }
        QCOMPARE(focus, first->focusProxy());
    }
    // The Enter that asked for the reading, pressed once more, opens no page.
    QTest::keyClick(focus, Qt::Key_Return);
    QCOMPARE(m_platform.openedUrls, QList<QUrl>());
}

void TstKeyboard::focusOnDarkTabBarsIsPlain_data()
{
    QTest::addColumn<ToolId>("tool");
    // Only these three tools are checked.
    for (ToolId tool : {ToolId::Health, ToolId::Yoga, ToolId::Financial})
        QTest::addRow("%s", toolRow(tool).commandWord) << tool;
}

// The focus on a tab shows as the buttons' ring does, not as a faint line.
void TstKeyboard::focusOnDarkTabBarsIsPlain()
{
    QFETCH(ToolId, tool);
    QWidget *window = openStage(*m_launcher, tool, Stage::Reading);
    QVERIFY(window);
    QVERIFY(activate(window));
    auto *bar = window->findChild<QTabBar *>();
    QVERIFY(bar);
    const auto ringPixels = [bar] {
        // grab() renders the bar as it is at that moment, so each call reflects the current focus.
        // Pixels must match the colour exactly, so blended edge shades are not counted.
        const QImage image = bar->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == QColor(0x00, 0x78, 0xD7))
                    ++count;
            }
        }
        return count;
    };
    // With the focus on the exit button, the bar may not show a single pixel of that colour.
    window->findChild<QPushButton *>(QStringLiteral("cmdExit"))->setFocus(Qt::TabFocusReason);
    QCOMPARE(ringPixels(), 0);
    bar->setFocus(Qt::TabFocusReason);
    // Both long sides of a ring round the caption, two pixels wide.
    QVERIFY2(ringPixels() >= 4 * bar->fontMetrics().horizontalAdvance(bar->tabText(0)),
             qPrintable(QString::number(ringPixels())));
}

void TstKeyboard::enterInAboutClosesIt()
{
    // The static_cast gives the braced list one element type. Both entries are built before the
    // first pass, so the Health input window is already open while About is tried over the
    // launcher.
    for (QWidget *over :
         {static_cast<QWidget *>(m_launcher.get()), openInputWindow(*m_launcher, ToolId::Health)}) {
        QVERIFY(over);
        // About is opened through each window's own mnuAbout action.
        over->findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
        QWidget *about = visibleWindow(QStringLiteral("frmAbout"));
        QVERIFY(about);
        QVERIFY(activate(about));
        // The About window must open with the focus on OK, so Return closes it and records no URL.
        QCOMPARE(name(QApplication::focusWidget()), QStringLiteral("cmdOK"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        QVERIFY(!visibleWindow(QStringLiteral("frmAbout")));
        QCOMPARE(m_platform.openedUrls, QList<QUrl>());
    }
}

// Enter opens a link the user moved onto, never one the window put the focus on.
void TstKeyboard::linkGivenTheFocusByTheWindowDoesNotOpen()
{
    QWidget *input = openInputWindow(*m_launcher, ToolId::Health);
    QVERIFY(input);
    QVERIFY(activate(input));
    auto *link = input->findChild<QWidget *>(QStringLiteral("lblFullBrand"));
    QVERIFY(link);
    auto *exit = input->findChild<QWidget *>(QStringLiteral("cmdExit"));
    // The focus the window hands out as it becomes active.
    link->setFocus(Qt::ActiveWindowFocusReason);
    QVERIFY(link->hasFocus());
    QTest::keyClick(link, Qt::Key_Return);
    QTest::keyClick(link, Qt::Key_Space);
    QCOMPARE(m_platform.openedUrls, QList<QUrl>());
    // Leaving and coming back with Tab reasons counts as the user choosing the link, and one
    // Return must then open exactly one page.
    exit->setFocus(Qt::TabFocusReason);
    link->setFocus(Qt::TabFocusReason);
    QTest::keyClick(link, Qt::Key_Return);
    QCOMPARE(m_platform.openedUrls.size(), 1);
    // Back in the window after another one was in front, it still opens.
    m_platform.openedUrls.clear();
    // Once the link has been reached by Tab, Space must still open it even though its focus now
    // comes with the window's reason.
    exit->setFocus(Qt::ActiveWindowFocusReason);
    link->setFocus(Qt::ActiveWindowFocusReason);
    QTest::keyClick(link, Qt::Key_Space);
    QCOMPARE(m_platform.openedUrls.size(), 1);
}

// A fruit box is a button: the one the window opens on is chosen by the first Space.
void TstKeyboard::fruitBoxTheWindowOpensOnTakesSpace()
{
    QWidget *reading = openStage(*m_launcher, ToolId::Fruit, Stage::Reading);
    QVERIFY(reading);
    QVERIFY(activate(reading));
    QWidget *first = reading->findChild<QWidget *>(QStringLiteral("picSmallFruit_0"));
    // The first fruit box must hold the focus when the reading opens, and one Space must bring up
    // the result view, which shows as cmdResultBack becoming visible.
    QVERIFY(first && first->hasFocus());
    QTest::keyClick(first, Qt::Key_Space);
    QVERIFY(reading->findChild<QWidget *>(QStringLiteral("cmdResultBack"))->isVisible());
}

void TstKeyboard::altHThenOOpensOnlineHelp_data()
{
    QTest::addColumn<ToolId>("tool");
    QTest::addColumn<int>("stage"); // -1: the launcher
    QTest::newRow("launcher") << ToolId::Health << -1;
    forEachToolStage([](ToolId tool, Stage stage) {
        // FruitResult gets no row here; every other tool and stage does.
        if (stage != Stage::FruitResult)
            QTest::addRow("%s %s", toolRow(tool).commandWord, stageName(stage))
                << tool << int(stage);
    });
}

void TstKeyboard::altHThenOOpensOnlineHelp()
{
    QFETCH(ToolId, tool);
    QFETCH(int, stage);
    // A negative stage tests the launcher itself, and the tool column is not read in that case.
    QWidget *window = stage < 0 ? m_launcher.get() : openStage(*m_launcher, tool, Stage(stage));
    QVERIFY(window);
    auto *bar = window->findChild<QMenuBar *>();
    // A window with no menu bar, or with an empty one, is skipped rather than failed.
    if (!bar || bar->actions().isEmpty())
        QSKIP("this window has no menu bar");
    QVERIFY(activate(window));
    // The key goes to the focused control, or to the window when nothing has the focus, so there
    // is always a receiver.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_H,
                    Qt::AltModifier);
    auto *help = window->findChild<QMenu *>(QStringLiteral("mnuHelp"));
    QVERIFY(help);
    // QTRY_VERIFY polls while the event loop runs (by default for up to five seconds), because the
    // menu need not be shown by the time keyClick returns.
    QTRY_VERIFY(help->isVisible());
    QTest::keyClick(help, Qt::Key_O);
    // O must pick the online help entry: exactly that one page is recorded, and the menu closes
    // afterwards.
    QCOMPARE(m_platform.openedUrls, QList<QUrl>{sitePageUrl(SitePage::OnlineHelp)});
    QTRY_VERIFY(!help->isVisible());
}

void TstKeyboard::accessKeyActsOnTheButtonInFront()
{
    QWidget *window = openStage(*m_launcher, ToolId::Fruit, Stage::FruitResult);
    QVERIFY(window);
    QVERIFY(activate(window));
    auto *resultBack = window->findChild<QPushButton *>(QStringLiteral("cmdResultBack"));
    auto *back = window->findChild<QPushButton *>(QStringLiteral("cmdBack"));
    // Both back buttons are shown at once with the same text, so they carry the same access key.
    QVERIFY(resultBack && resultBack->isVisible() && back && back->isVisible());
    QCOMPARE(resultBack->text(), back->text());
    // Whichever has the focus, Alt+B goes back from the result to the fruits.
    back->setFocus(Qt::TabFocusReason);
    QTest::keyClick(back, Qt::Key_B, Qt::AltModifier);
    // The focus is on cmdBack, yet the result view must close: cmdResultBack hides, the window
    // stays open, and the fruit boxes return.
    QTRY_VERIFY(!resultBack->isVisible());
    QVERIFY(window->isVisible());
    QVERIFY(window->findChild<QWidget *>(QStringLiteral("picSmallFruit_0"))->isVisible());
}

void TstKeyboard::pasteGoesThroughTheFilter_data()
{
    QTest::addColumn<ToolId>("tool");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected"); // the box afterwards
    QTest::addColumn<QString>("message");  // empty: none
    const QString letters = QStringLiteral("Please Enter only Letters");
    const QString alphabet = QStringLiteral("Please Enter Only Alphabet");
    // Each row types "ab" first, so the expected text starts with what the box made of it: "AB"
    // where the filter capitalises, and "ab" in Financial's unfiltered box. A refused paste leaves
    // "AB" and records the message; an accepted one is appended, so "ann lee" gives "ABANN LEE"
    // with the space kept.
    QTest::newRow("digit refused") << ToolId::Health << "txtName"
                                   << "ann5"
                                   << "AB" << letters;
    QTest::newRow("letters turned to capitals") << ToolId::Health << "txtName"
                                                << "ann lee"
                                                << "ABANN LEE" << QString();
    // The accented first letter is refused just as the digit is.
    QTest::newRow("accented letter refused") << ToolId::Yoga << "txtName"
                                             << "\u00E9mile"
                                             << "AB" << letters;
    // Food's last-name box refuses the apostrophe and answers with a differently worded message,
    // and messages are compared exactly.
    QTest::newRow("food's last name") << ToolId::Food << "txtLastName"
                                      << "o'neil"
                                      << "AB" << alphabet;
    QTest::newRow("fruit") << ToolId::Fruit << "txtFirstName"
                           << "kim"
                           << "ABKIM" << QString();
    // Financial's name box is not filtered.
    QTest::newRow("unfiltered box") << ToolId::Financial << "txtName"
                                    << "ann5"
                                    << "abann5" << QString();
}

void TstKeyboard::pasteGoesThroughTheFilter()
{
    QFETCH(ToolId, tool);
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    QFETCH(QString, message);
    QWidget *input = openInputWindow(*m_launcher, tool);
    QVERIFY(input);
    auto *edit = input->findChild<QLineEdit *>(box);
    QVERIFY(edit);
    // The window is made active and the box focused so that typed keys and paste shortcuts reach
    // it.
    QApplication::setActiveWindow(input);
    edit->setFocus();
    QTest::keyClicks(edit, "ab");
    // Uses the application's real clipboard; the same text serves all three paste routes.
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), expected);
    // Only rows that expect a message check the recorded one: its title, the information icon and
    // its text.
    if (!message.isEmpty())
        QCOMPARE(m_platform.takeMessage(),
                 (RecordedMessage{QStringLiteral("message"), MessageIcon::Information, message}));
    // Shift+Insert and the context menu's paste go the same way.
    edit->setText(QStringLiteral("AB"));
    if (tool == ToolId::Financial)
        edit->setText(QStringLiteral("ab"));
    edit->setCursorPosition(2);
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(edit->text(), expected);
    if (!message.isEmpty())
        QCOMPARE(m_platform.takeMessage(),
                 (RecordedMessage{QStringLiteral("message"), MessageIcon::Information, message}));

    edit->setText(tool == ToolId::Financial ? QStringLiteral("ab") : QStringLiteral("AB"));
    edit->setCursorPosition(2);
    // A mouse context-menu event at the box's centre opens the box's own menu, and QTRY waits
    // until that menu is the active popup.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, edit->rect().center(),
                                edit->mapToGlobal(edit->rect().center()));
    QApplication::sendEvent(edit, &menuEvent);
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QAction *paste = nullptr;
    for (QAction *action : menu->actions()) {
        // The entry is matched by the start of its text, "&Paste", so whatever follows in the text
        // does not matter; if several entries match, the last one wins.
        if (action->text().startsWith(QLatin1String("&Paste")))
            paste = action;
    }
    QVERIFY(paste);
    paste->trigger();
    // Closing the menu ends the popup so that it does not stay open after the row.
    menu->close();
    QCOMPARE(edit->text(), expected);
    if (!message.isEmpty())
        QCOMPARE(m_platform.takeMessage(),
                 (RecordedMessage{QStringLiteral("message"), MessageIcon::Information, message}));
}

void TstKeyboard::dropGoesThroughTheFilter()
{
    QWidget *input = openInputWindow(*m_launcher, ToolId::Health);
    QVERIFY(input);
    auto *edit = input->findChild<QLineEdit *>(QStringLiteral("txtName"));
    QVERIFY(edit);
    // Each pair is the dropped text and the box's contents afterwards: "ann5" is refused and
    // leaves the cleared box empty, while "ann" arrives as "ANN".
    const std::pair<QString, QString> drops[] = {{QStringLiteral("ann5"), QString()},
                                                 {QStringLiteral("ann"), QStringLiteral("ANN")}};
    for (const auto &[dropped, expected] : drops) {
        edit->clear();
        QMimeData data;
        data.setText(dropped);
        const QPoint at = edit->rect().center();
        // The drag-enter event is sent before the drop, in the order a real drag delivers them,
        // both at the box's centre as a copy action.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        QCOMPARE(edit->text(), expected);
    }
    // Only one message is checked, after both drops, and it must be the one the refused "ann5"
    // raised.
    QCOMPARE(m_platform.takeMessage(),
             (RecordedMessage{QStringLiteral("message"), MessageIcon::Information,
                              QStringLiteral("Please Enter only Letters")}));
}

int main(int argc, char **argv)
{
    // Hands the arguments to runStyled for this test class, where the launcher tests use
    // QTEST_MAIN.
    return orbelle::test::runStyled<TstKeyboard>(argc, argv);
}

#include "tst_keyboard.moc"
