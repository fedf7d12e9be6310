// What a screen reader meets: links as links it can invoke, buttons as
// buttons, the report as a dialog holding a read-only document, nothing
// covered exposed as showing, frames and pictures named.
#include "shell/focusstyle.h"
#include "support/fakeplatform.h"
#include "support/styledmain.h"
#include "toolwalk.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

using namespace orbelle;
using namespace orbelle::test;

namespace {

// Returns the accessibility interface Qt builds for a widget, or nullptr for a null widget, so a
// child looked up by name can be passed straight in and checked once.
QAccessibleInterface *accessibleOf(QWidget *w)
{
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

// True only when the interface offers actions and the press action is among their names; a null
// interface, or one without an action interface, counts as having no press action.
bool hasPressAction(QAccessibleInterface *iface)
{
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    return actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// Builds the failure text for a role check from the widget's object name and its role as a number,
// e.g. "Label61: role -1" when Qt built no interface for it.
QString describe(QWidget *w, QAccessibleInterface *iface)
{
    return w->objectName() + QStringLiteral(": role ") +
           QString::number(iface ? int(iface->role()) : -1);
}

} // namespace

// Each test starts a launcher through the fixture in init and ends it in cleanup, so windows
// opened by one test do not carry into the next.
class TstAccessibility : public QObject, public LauncherFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bannersAreLinksAReaderCanInvoke_data();
    void bannersAreLinksAReaderCanInvoke();
    void launcherOptionLabelsAreLinks();
    void reportIsADialogHoldingADocument();
    void fruitBoxesAreButtons();
    void controlsUnderTheAsanaDetailsAreNotShowing();
    void foodFramesAreNamedByTheirCaptions();
    void picturesKeepTheirNames();

private:
    QWidget *yogaAsanaDetails();
};

void TstAccessibility::init()
{
    // Accessibility is switched on first, before startLauncher builds the launcher's widgets that
    // the tests query.
    QAccessible::setActive(true);
    // Not every tool is offered at start; tests that need any tool reach it through openStage,
    // which offers all tools itself.
    startLauncher(LauncherStart{/* quietReminder */ true, /* allTools */ false,
                                /* maximized */ true});
}

void TstAccessibility::cleanup()
{
    finishLauncher();
}

void TstAccessibility::bannersAreLinksAReaderCanInvoke_data()
{
    // Rows for the input and reading window of every tool, leaving out the fruit result, which
    // toolwalk.h treats as a state of the Fruit reading window.
    addToolStageRows(FruitResult::Left);
}

void TstAccessibility::bannersAreLinksAReaderCanInvoke()
{
    QFETCH(ToolId, tool);
    QFETCH(Stage, stage);
    // Opened with openStage's default day and month, so the reading stage always follows a valid
    // entry.
    QWidget *window = openStage(*m_launcher, tool, stage);
    QVERIFY(window);
    int links = 0;
    // Each banner the window has must read as a named link whose press action opens exactly one
    // URL; banners a window lacks are skipped, but at least two must be present in every window.
    for (const char *banner : {"Label61", "lblCobrand", "lblFullBrand"}) {
        auto *label = window->findChild<QWidget *>(QLatin1String(banner));
        if (!label)
            continue;
        ++links;
        QAccessibleInterface *iface = accessibleOf(label);
        QVERIFY(iface);
        QVERIFY2(iface->role() == QAccessible::Link, qPrintable(describe(label, iface)));
        QVERIFY(!iface->text(QAccessible::Name).isEmpty());
        QVERIFY(hasPressAction(iface));
        // Cleared before each press so the count of 1 below belongs to this banner alone.
        m_platform.openedUrls.clear();
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(m_platform.openedUrls.size(), 1);
    }
    QVERIFY(links >= 2);
    // Cleared so no URL opened in this row is left behind for the next.
    m_platform.openedUrls.clear();
}

void TstAccessibility::launcherOptionLabelsAreLinks()
{
    // The launcher's banner, foot link and two option captions must each exist and read as a link
    // with a press action; a missing label fails with its own name.
    for (const char *name : {"lblQuilloryBanner", "Label7", "lblCaption_7", "lblCaption_10"}) {
        auto *label = m_launcher->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(label, name);
        QAccessibleInterface *iface = accessibleOf(label);
        QVERIFY2(iface && iface->role() == QAccessible::Link, qPrintable(describe(label, iface)));
        QVERIFY(hasPressAction(iface));
    }
    // Pressing an option label through the reader opens its tool.
    QAccessibleInterface *health =
        accessibleOf(m_launcher->findChild<QWidget *>(QStringLiteral("lblCaption_7")));
    // lblCaption_7 was checked above to exist and carry a press action, so its action interface is
    // used here without another check.
    health->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    settle();
    // The press alone, with no mouse click, must open the Health input window.
    QVERIFY(visibleWindow(QStringLiteral("frmHealthAstrologyMain")));
    // The welcome lines are text, not links.
    QAccessibleInterface *welcome =
        accessibleOf(m_launcher->findChild<QWidget *>(QStringLiteral("lblCaption_0")));
    // The welcome caption must exist and read as anything other than a link.
    QVERIFY(welcome && welcome->role() != QAccessible::Link);
}

void TstAccessibility::reportIsADialogHoldingADocument()
{
    QWidget *reading = openStage(*m_launcher, ToolId::Health, Stage::Reading);
    QVERIFY(reading);
    // Print on the Health reading window opens the report window.
    QVERIFY(click(QStringLiteral("frmHealthAstrologyDisplay"), "cmdPrint"));
    QWidget *report = visibleWindow(QStringLiteral("frmHealthAstrologySave"));
    QVERIFY(report);
    QAccessibleInterface *window = accessibleOf(report);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("QJ Health Astrology"));
    QAccessibleInterface *text = accessibleOf(report->findChild<QWidget *>(QStringLiteral("RTB")));
    QVERIFY(text);
    // Two forms pass: a document role, or editable text whose state is read-only; the failure text
    // gives the role as a number.
    const bool document = text->role() == QAccessible::Document;
    const bool readOnlyText = text->role() == QAccessible::EditableText && text->state().readOnly;
    QVERIFY2(document || readOnlyText, qPrintable(QString::number(int(text->role()))));
    // Readable line by line.
    QAccessibleTextInterface *lines = text->textInterface();
    QVERIFY(lines);
    // More than 100 characters, so the report holds a real body and not only a heading.
    QVERIFY(lines->characterCount() > 100);
    int start = -1;
    int end = -1;
    // Reads the line holding offset 0, the first line; start and end receive its bounds but are
    // not checked.
    const QString first = lines->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    QVERIFY2(first.startsWith(QStringLiteral("Report Generated By")), qPrintable(first));
    // Closed here so the report is not left open while cleanup runs.
    report->close();
    settle();
}

void TstAccessibility::fruitBoxesAreButtons()
{
    QWidget *reading = openStage(*m_launcher, ToolId::Fruit, Stage::Reading);
    QVERIFY(reading);
    // The twelve small fruit boxes, picSmallFruit_0 to picSmallFruit_11, must each be a named
    // button with a press action.
    for (int fruit = 0; fruit < 12; ++fruit) {
        auto *box = reading->findChild<QWidget *>(QStringLiteral("picSmallFruit_%1").arg(fruit));
        QVERIFY(box);
        QAccessibleInterface *iface = accessibleOf(box);
        QVERIFY2(iface && iface->role() == QAccessible::Button, qPrintable(describe(box, iface)));
        QVERIFY(!iface->text(QAccessible::Name).isEmpty());
        QVERIFY(hasPressAction(iface));
    }
    QAccessibleInterface *third =
        accessibleOf(reading->findChild<QWidget *>(QStringLiteral("picSmallFruit_2")));
    // Pressing the third box through its action must bring up the result state, shown by
    // cmdResultBack becoming visible.
    third->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    auto *resultBack = reading->findChild<QPushButton *>(QStringLiteral("cmdResultBack"));
    QVERIFY(resultBack->isVisible());
}

// Opens the Yoga reading window and switches tab widget SSTab1 to its third page (index 2);
// returns nullptr only when the reading window did not open.
QWidget *TstAccessibility::yogaAsanaDetails()
{
    QWidget *reading = openStage(*m_launcher, ToolId::Yoga, Stage::Reading);
    if (!reading)
        return nullptr;
    auto *tabs = reading->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    tabs->setCurrentIndex(2);
    settle();
    return reading;
}

void TstAccessibility::controlsUnderTheAsanaDetailsAreNotShowing()
{
    QWidget *reading = yogaAsanaDetails();
    QVERIFY(reading);
    // Five labels that the asana details cover once shown; before that each must exist and not be
    // reported invisible.
    const QStringList covered{"Label33", "Label34", "Label35", "Label36", "Label37"};
    for (const QString &name : covered) {
        QAccessibleInterface *iface = accessibleOf(reading->findChild<QWidget *>(name));
        QVERIFY2(iface && !iface->state().invisible, qPrintable(name));
    }
    // Open the first asana of the reading's sign.
    QWidget *asana = nullptr;
    // Takes a visible "lbl" child with strong focus whose parent's name begins with "fra"; the
    // loop keeps the last such match in findChildren order.
    for (QWidget *w : reading->findChildren<QWidget *>()) {
        if (w->isVisible() && w->objectName().startsWith(QLatin1String("lbl")) &&
            w->focusPolicy() == Qt::StrongFocus &&
            w->parentWidget()->objectName().startsWith("fra"))
            asana = w;
    }
    QVERIFY(asana);
    // Each asana link reads as its asana, not as the frame around it.
    const QList<QLabel *> asanas = asana->parentWidget()->findChildren<QLabel *>();
    for (QLabel *label : asanas) {
        QAccessibleInterface *iface = accessibleOf(label);
        QCOMPARE(iface->role(), QAccessible::Link);
        QCOMPARE(iface->text(QAccessible::Name), label->text());
    }
    // A mouse click on the asana shows fraYogaProcedure, after which each covered label must be
    // reported invisible to a reader.
    QTest::mouseClick(asana, Qt::LeftButton);
    auto *details = reading->findChild<QWidget *>(QStringLiteral("fraYogaProcedure"));
    QVERIFY(details && details->isVisible());
    for (const QString &name : covered) {
        QAccessibleInterface *iface = accessibleOf(reading->findChild<QWidget *>(name));
        QVERIFY2(iface && iface->state().invisible, qPrintable(name));
    }
    // Back from the details shows them again.
    QVERIFY(click(QStringLiteral("frmZodiacYogaDisplay"), "cmdYogaBack"));
    QVERIFY(!details->isVisible());
    for (const QString &name : covered) {
        QWidget *w = reading->findChild<QWidget *>(name);
        // After Back, each label must be both visible as a widget and not reported invisible.
        QVERIFY2(w->isVisible() && !accessibleOf(w)->state().invisible, qPrintable(name));
    }
}

void TstAccessibility::foodFramesAreNamedByTheirCaptions()
{
    QWidget *input = openInputWindow(*m_launcher, ToolId::Food);
    QVERIFY(input);
    // Each frame's accessible name must equal its caption, e.g. fraBirthDay reads "Date Of Birth".
    const std::pair<const char *, const char *> frames[] = {{"Frame1", "Name"},
                                                            {"fraBirthDay", "Date Of Birth"}};
    for (const auto &[frame, caption] : frames) {
        QAccessibleInterface *iface = accessibleOf(input->findChild<QWidget *>(frame));
        QVERIFY2(iface, frame);
        QCOMPARE(iface->text(QAccessible::Name), QString::fromLatin1(caption));
    }
    // The boxes inside are named by what they ask for, not by the outer frame.
    QAccessibleInterface *outer = accessibleOf(input->findChild<QWidget *>("fraName"));
    // Each entry box and date list must carry a name other than fraName's, so a reader does not
    // announce the box by its enclosing frame.
    for (const char *box :
         {"txtFirstName", "txtMiddleName", "txtLastName", "cboDate", "cboMonth", "cboYear"}) {
        QAccessibleInterface *iface = accessibleOf(input->findChild<QWidget *>(box));
        QVERIFY2(iface, box);
        QVERIFY2(iface->text(QAccessible::Name) != outer->text(QAccessible::Name),
                 qPrintable(QString::fromLatin1(box) + ": " + iface->text(QAccessible::Name)));
    }
}

void TstAccessibility::picturesKeepTheirNames()
{
    // The result stage, in which openStage has already clicked picSmallFruit_0.
    QWidget *fruit = openStage(*m_launcher, ToolId::Fruit, Stage::FruitResult);
    QVERIFY(fruit);
    QAccessibleInterface *big = accessibleOf(fruit->findChild<QWidget *>("picBigFruit"));
    QVERIFY(big);
    QVERIFY(!big->text(QAccessible::Name).isEmpty());
    // The big picture's name must equal the text of lblFruitName, the name of the fruit shown.
    QCOMPARE(big->text(QAccessible::Name),
             fruit->findChild<QLabel *>(QStringLiteral("lblFruitName"))->text());
}

int main(int argc, char **argv)
{
    // runStyled runs the test class; here no screen size is passed, unlike the desktop test's
    // 1024x768.
    return orbelle::test::runStyled<TstAccessibility>(argc, argv);
}

#include "tst_accessibility.moc"
