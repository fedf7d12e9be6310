/*
 * GUI tests that drive the Financial astrology tool end to end through the launcher. Each test
 * gets a fresh launcher from init and a fake platform that records messages, file dialogs, opened
 * URLs and print jobs, and file dialogs return whatever paths a test queued beforehand. A test
 * clicks the launcher's first option to show the input window, enters a birth date, proceeds to
 * the two-tab reading window, and may go on to the report window through Print. The helpers return
 * nullptr at the first step that fails, so one QVERIFY on their result stops a test cleanly
 * instead of crashing on a null widget.
 */
#include "app/launcherwindow.h"
#include "core/savedreadingfile.h"
#include "shell/picturebox.h"
#include "support/fakeplatform.h"
#include "support/files.h"
#include "support/guitest.h"
#include "support/launcherfixture.h"
#include "tools/signprofile/signprofile.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <memory>

using namespace orbelle;
using namespace orbelle::test;

namespace {

// Object names of the input, reading and report windows, passed to visibleWindow, loadedWindow, in
// and click to find them.
const QString kInput = QStringLiteral("frmFinancialAstrologyMain");
const QString kReading = QStringLiteral("frmFinancialAstrologyDisplay");
const QString kReport = QStringLiteral("frmFinancialAstrologySave");
// Expected href of every link in the report, and the address printed after each "Report Generated
// By".
const QString kSite = QStringLiteral("https://www.quillory.example");

// Builds the expected record for comparison with m_platform.takeMessage(), so icon and exact text
// both have to match.
RecordedMessage info(const QString &text)
{
    return {QStringLiteral("message"), MessageIcon::Information, text};
}

// Same as info but with the Critical icon, which these tests expect for an empty name and for a
// refused file.
RecordedMessage critical(const QString &text)
{
    return {QStringLiteral("message"), MessageIcon::Critical, text};
}

// Statements the Aries financial tab should show, in the order of lblFinancialProfileAttributes_0
// to _11; the comparison is of whole lists, so order matters.
const QStringList kAriesStatements{
    "You are very poor at financial planning.",
    "You do tend to think about your future at times.",
    "You have a way with making deals work out to your advantage.",
    "You are as careless as possible where money is concerned.",
    "You are a big spender.",
    "You may not be very generous with money.",
    "You think investments are a big bore.",
    "You may not be very money minded.",
    "You cannot be trusted with money.",
    "You believe in taking risks to increase your investments.",
    "You do not believe in saving a single penny.",
    "You do not know the meaning of saving money and it is spent before it comes in.",
};

// The hrefs of every link in a document.
QStringList linkTargets(const QTextDocument &document)
{
    // Adds one entry per fragment that carries an anchor format, so the list's size counts linked
    // fragments and not just distinct addresses.
    QStringList found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isAnchor())
                found << it.fragment().charFormat().anchorHref();
        }
    }
    return found;
}

// Separators come back as "-" so a menu's layout can be compared as one list; a menu that is not
// found yields an empty list, which fails the comparison instead of dereferencing null.
QStringList menuEntries(QWidget *window, const char *menuName)
{
    QStringList entries;
    auto *menu = window->findChild<QMenu *>(QLatin1String(menuName));
    if (!menu)
        return entries;
    for (QAction *action : menu->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return entries;
}

} // namespace

// LauncherFixture is inherited privately and supplies m_launcher, m_platform, m_dir and helpers
// such as enterBirth, textOf, settle and click.
class TstFinancial : public QObject, private LauncherFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void inputWindowAsDesigned();
    void checksReportInOrder_data();
    void checksReportInOrder();
    void pastedLineSeparatorIsRefused();
    void wholeRoad();
    void printGoesStraightToTheDefaultPrinter();
    void failedSaveIsReported();
    void openRefusesOtherFiles_data();
    void openRefusesOtherFiles();
    void typedNamesStayText_data();
    void typedNamesStayText();
    void printIsSwitchedOffInThisEdition();
    void exitShowsThePanelAndKeepsTheInputHidden();

private:
    QWidget *openFinancial();
    QWidget *makeReading(const QString &typed, const QString &day, const QString &month,
                         const QString &year);
    QWidget *openReport();
};

void TstFinancial::init()
{
    // Runs before every test slot, so each test starts with its own launcher. Under this start the
    // first option button is visible and Print opens the report, which
    // printIsSwitchedOffInThisEdition shows is not the case by default.
    startLauncher(LauncherStart{false, true});
}

void TstFinancial::cleanup()
{
    // Runs after every test slot, even a failed one, so no window is left over for the next test.
    finishLauncher();
}

QWidget *TstFinancial::openFinancial()
{
    auto *button = m_launcher->findChild<QPushButton *>("cmdSelectOption_0");
    // A missing or hidden button returns nullptr instead of clicking, since a mouse click cannot
    // reach a hidden widget.
    if (!button || !button->isVisible())
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    // settle lets the click's events run before the input window is looked up.
    settle();
    return visibleWindow(kInput);
}

QWidget *TstFinancial::makeReading(const QString &typed, const QString &day, const QString &month,
                                   const QString &year)
{
    QWidget *input = openFinancial();
    // Stops at the first failure, whether the window did not appear or the entries could not be
    // set.
    if (!input || !enterBirth(input, typed, day, month, year))
        return nullptr;
    QTest::mouseClick(input->findChild<QPushButton *>("cmdProceed"), Qt::LeftButton);
    return visibleWindow(kReading);
}

QWidget *TstFinancial::openReport()
{
    // The Print button is searched for in the reading window, so makeReading has to run first.
    auto *print = in<QPushButton>(kReading, "cmdPrint");
    if (!print)
        return nullptr;
    QTest::mouseClick(print, Qt::LeftButton);
    return visibleWindow(kReport);
}

void TstFinancial::inputWindowAsDesigned()
{
    QWidget *input = openFinancial();
    QVERIFY(input);
    QCOMPARE(input->windowTitle(), QStringLiteral("QJ Financial Astrology"));
    QVERIFY(!m_launcher->isPanelVisible());
    QCOMPARE(input->findChild<QMenuBar *>(), nullptr);
    QCOMPARE(input->findChild<QPushButton *>("cmdExit"), nullptr);
    QCOMPARE(input->findChild<QWidget *>("fraDetails")->property("title").toString(),
             QStringLiteral("Personal Details"));
    QCOMPARE(textOf(input, "Label2"), QStringLiteral("Birth Day"));
    QCOMPARE(textOf(input, "cmdProceed"), QStringLiteral("&Get My Financial Astrology Reading"));
    QCOMPARE(textOf(input, "cmdOpen"), QStringLiteral("&Open Previously Saved Reading"));
    QVERIFY(
        textOf(input, "Label3")
            .startsWith("Are you worrying about why you cant save money however hard your try?"));
    QCOMPARE(textOf(input, "cboYear"), QStringLiteral("1900"));
    // Item 0 is 1900 and item 150 is 2050, which fits one item per year from 1900 onward.
    QCOMPARE(input->findChild<QComboBox *>("cboYear")->itemText(150), QStringLiteral("2050"));
    // QVERIFY2 prints the banner's object name when it is missing.
    for (const char *banner : {"Label61", "lblCobrand", "lblFullBrand"})
        QVERIFY2(input->findChild<QLabel *>(banner), banner);
    // No update reminder here: nothing was asked and nothing was stored.
    QVERIFY(m_platform.settings.isEmpty());

    // No key filter: anything typed stays as typed.
    auto *name = input->findChild<QLineEdit *>("txtName");
    // Digits, a hyphen, a space, an ampersand and a dot all survive key presses, so the field
    // applies no key filter.
    QTest::keyClicks(name, "r2-D2 &co.");
    QCOMPARE(name->text(), QStringLiteral("r2-D2 &co."));
}

void TstFinancial::checksReportInOrder_data()
{
    // Each row pairs entries with the one message Proceed must show, and with whether that message
    // is critical.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("criticalIcon");
    // The blank name and the impossible date are both present here, so the name check must run
    // before the date check. Spaces alone count as no name.
    QTest::newRow("name of spaces") << "   "
                                    << "31"
                                    << "April"
                                    << "1980"
                                    << "Please Enter Your Name" << true;
    // The two date messages differ by a space before "!", and the comparison is exact, so each
    // text is pinned separately.
    QTest::newRow("31 April") << "R2-D2"
                              << "31"
                              << "April"
                              << "1980"
                              << "Please Enter Correct Date Or Month !" << false;
    QTest::newRow("29 February 2001") << "R2-D2"
                                      << "29"
                                      << "February"
                                      << "2001"
                                      << "Please Enter Correct Date Or Month!" << false;
}

void TstFinancial::checksReportInOrder()
{
    QFETCH(QString, typed);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, message);
    QFETCH(bool, criticalIcon);
    QWidget *input = openFinancial();
    QVERIFY(enterBirth(input, typed, day, month, year));
    // Focus goes to the year box first, so focus on the name afterwards can only have been set by
    // the Proceed handler.
    input->findChild<QComboBox *>("cboYear")->setFocus();
    QTest::mouseClick(input->findChild<QPushButton *>("cmdProceed"), Qt::LeftButton);
    QCOMPARE(m_platform.takeMessage(), criticalIcon ? critical(message) : info(message));
    // Only the critical name error sends focus back to the name field; a date error leaves it
    // elsewhere.
    QCOMPARE(input->findChild<QLineEdit *>("txtName")->hasFocus(), criticalIcon);
    // The name is kept as typed, spaces included, and is not trimmed.
    QCOMPARE(textOf(input, "txtName"), typed);
    QVERIFY(input->isVisible());
    QVERIFY(!loadedWindow(kReading));
}

// Paste passes no key filter: a line separator in a name would forge a line
// of the report, so the reading button refuses it and keeps the entries.
void TstFinancial::pastedLineSeparatorIsRefused()
{
    QWidget *input = openFinancial();
    QVERIFY(enterBirth(input, QString(), "5", "April", "1980"));
    auto *name = input->findChild<QLineEdit *>("txtName");
    // U+2028 sits between text shaped like a report line ("Element: Fire"), the case the refusal
    // guards against.
    const QString pasted = QStringLiteral("R2") + QChar(0x2028) + QStringLiteral("Element: Fire");
    // insert() puts text in without key events, the way a paste does.
    name->insert(pasted);
    input->findChild<QComboBox *>("cboYear")->setFocus();
    QTest::mouseClick(input->findChild<QPushButton *>("cmdProceed"), Qt::LeftButton);
    // This refusal uses the Information icon, unlike the critical message for an empty name.
    QCOMPARE(m_platform.takeMessage(),
             info(QStringLiteral("A name may not hold control characters.")));
    QVERIFY(name->hasFocus());
    QCOMPARE(name->text(), pasted);
    QVERIFY(!loadedWindow(kReading));
}

void TstFinancial::wholeRoad()
{
    // 5 April 1980 should map to Aries, which the sign checks below depend on.
    QWidget *reading = makeReading("R2-D2", "5", "April", "1980");
    QVERIFY(reading);
    QVERIFY(!visibleWindow(kInput));
    QVERIFY(!m_launcher->isPanelVisible());
    QCOMPARE(reading->windowTitle(), QStringLiteral("QJ Financial Astrology"));

    // Tab 1: the sign profile.
    auto *tabs = reading->findChild<QTabWidget *>("TS");
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Sun Sign Profile"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Financial Profile"));
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("fraStarUserSignDetails"));
    QCOMPARE(in<QLabel>(kReading, "lblStarSign")->text(), QStringLiteral("Aries"));
    auto *picture = in<PictureBox>(kReading, "picSign");
    QVERIFY(picture->isVisible());
    // The picture comes from signPicturePath with Aries's index, 1, and its accessible name
    // repeats the sign for screen readers.
    QCOMPARE(picture->picture(), signPicturePath(1));
    QCOMPARE(picture->accessibleName(), QStringLiteral("Aries"));
    const std::pair<const char *, const char *> boxes[] = {
        {"txtElement", "Fire"},
        {"txtRulingPlanet", "Mars"},
        {"txtQuality", "Cardinal"},
        {"txtLuckyNumber", "9"},
        {"txtLuckyColor", "Red"},
        {"txtLuckyDay", "Tuesday"},
        {"txtCompatibility", "Leo & Sagittarius"},
        {"txtBirthStone", "Diamond"},
    };
    // Each box must exist and be read-only; QVERIFY2 names the box that fails.
    for (const auto &[box, value] : boxes) {
        auto *edit = in<QLineEdit>(kReading, box);
        QVERIFY2(edit && edit->isReadOnly(), box);
        QCOMPARE(edit->text(), QString::fromUtf8(value));
    }
    QCOMPARE(in<QPlainTextEdit>(kReading, "txtFamousPersons")->toPlainText(),
             signprofile::famousPersonalities(SunSign::Aries));
    QCOMPARE(in<QPlainTextEdit>(kReading, "txtPositiveTraits")->toPlainText(),
             signprofile::positiveTraits(SunSign::Aries));
    QCOMPARE(in<QPlainTextEdit>(kReading, "txtNegativeTraits")->toPlainText(),
             signprofile::negativeTraits(SunSign::Aries));

    // Tab 2: the money profile, twelve names and their statements.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier,
                      tabs->tabBar()->tabRect(1).center());
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("fraFinancialAstrology"));
    QVERIFY(in<QPlainTextEdit>(kReading, "txtFinancialProfile")
                ->toPlainText()
                .startsWith("A typical Arian would rather seek out fame than fortune."));
    QStringList names, statements;
    for (int i = 0; i < 12; ++i) {
        // Labels are found by object names numbered 0 to 11, built with arg.
        names << in<QLabel>(kReading, qPrintable(QStringLiteral("lblLabel_%1").arg(i)))->text();
        statements << in<QLabel>(
                          kReading,
                          qPrintable(QStringLiteral("lblFinancialProfileAttributes_%1").arg(i)))
                          ->text();
    }
    // The label shows "Pacts & Contracts", while the report text further down holds "Pacts &&
    // Contracts".
    QCOMPARE(names, (QStringList{"Financial Planning", "No Worry", "Pacts & Contracts",
                                 "Meticulous", "Prudent", "Generosity", "Investments",
                                 "Money- minded", "Trustworthy", "Risks", "Hoard", "Spendthrift"}));
    QCOMPARE(statements, kAriesStatements);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier,
                      tabs->tabBar()->tabRect(0).center());
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("fraStarUserSignDetails"));

    // Menus as designed.
    QCOMPARE(menuEntries(reading, "mnuFile"), (QStringList{"&Print", "&Back", "-", "E&xit"}));
    QCOMPARE(menuEntries(reading, "mnuHelp"),
             (QStringList{"&Online Help", "&Visit Us Online", "-", "Check for Software &Update",
                          "-", "&About Software"}));
    QVERIFY(reading->findChild<QAction *>("mnuHelpSep1"));
    // The mnuMakeMoney entry exists but is disabled.
    QVERIFY(!reading->findChild<QAction *>("mnuMakeMoney")->isEnabled());
    // Clicking the Label13 label opens the help page through the platform, which records the URL
    // and does not launch a browser.
    QTest::mouseClick(in<QLabel>(kReading, "Label13"), Qt::LeftButton);
    QCOMPARE(m_platform.openedUrls,
             QList<QUrl>{QUrl("https://help.quillory.example/fully-branded.html")});

    // Print, switched on by --all-tools, opens the report.
    QWidget *report = openReport();
    QVERIFY(report);
    QCOMPARE(report->windowTitle(), QStringLiteral("QJ Financial Astrology"));
    // The report is application modal, so the reading window cannot be used while it is open.
    QCOMPARE(report->windowModality(), Qt::ApplicationModal);
    for (const char *banner : {"Label61", "lblCobrand", "lblFullBrand"})
        QVERIFY2(report->findChild<QLabel *>(banner), banner);
    QCOMPARE(report->findChild<QLabel *>("Label1"), nullptr);
    QCOMPARE(report->findChild<QLabel *>("Label14"), nullptr);
    QVERIFY(textOf(report, "Label61").contains(QLatin1String("forum")));
    // In the report, every section is followed by two blank lines and then this line. For example,
    // "Name: R2-D2" is followed by "\n\n\n" and then the generated line.
    const QString generated = "Report Generated By " + kSite + "\n\n";
    const QString text = textOf(report, "RTB");
    // The date section writes month, day and year, as in "April 5, 1980", whatever order the boxes
    // use.
    QVERIFY(text.startsWith("Name: R2-D2\n\n\n" + generated + "Date of Birth: April 5, 1980\n\n\n" +
                            generated + "Element: Fire\n\n\n" + generated));
    QVERIFY(text.contains("Pacts && Contracts\nYou have a way with making deals work out to your "
                          "advantage.\n\n\n" +
                          generated));
    QVERIFY(
        text.endsWith("Spendthrift\nYou do not know the meaning of saving money and it is spent "
                      "before it comes in.\n\n\n" +
                      generated));

    // Save writes name, month, day, year.
    const QString saved = m_dir->filePath("r2.zod");
    // The fake save dialog dequeues this path as its answer, so no real dialog appears.
    m_platform.saveAnswers.enqueue(saved);
    QVERIFY(click(kReport, "cmdSave"));
    // Exactly one dialog was recorded, and its title, filter and default suffix are checked below.
    QCOMPARE(m_platform.dialogs.size(), 1);
    QCOMPARE(m_platform.dialogs[0].kind, QStringLiteral("save"));
    QCOMPARE(m_platform.dialogs[0].options.title,
             QStringLiteral("Save Your Zodiac Signs Result ...."));
    QCOMPARE(m_platform.dialogs[0].options.filter, QStringLiteral("Rich Text Format (*.zod)"));
    QCOMPARE(m_platform.dialogs[0].options.defaultSuffix, QStringLiteral("zod"));
    const QByteArray bytes = readAll(saved);
    // The file must match encodeSavedReading byte for byte in the name, month, day, year layout;
    // decoding it gives the lines in that order.
    QCOMPARE(bytes, encodeSavedReading({"R2-D2", 1980, "April", 5}, SavedLayout::NameMonthDayYear));
    QCOMPARE(decodeSavedReadingLines(bytes), (QStringList{"R2-D2", "April", "5", "1980"}));

    // Back keeps the entries.
    report->close();
    settle();
    QVERIFY(visibleWindow(kReading));
    QVERIFY(click(kReading, "cmdBack"));
    settle();
    // Back unloads the reading window entirely instead of hiding it, and shows the input window
    // again with the entries it had.
    QVERIFY(!loadedWindow(kReading));
    QWidget *input = visibleWindow(kInput);
    QVERIFY(input);
    QVERIFY(!m_launcher->isPanelVisible());
    QCOMPARE(textOf(input, "txtName"), QStringLiteral("R2-D2"));
    QCOMPARE(textOf(input, "cboDate"), QStringLiteral("5"));
    QCOMPARE(textOf(input, "cboMonth"), QStringLiteral("April"));
    QCOMPARE(textOf(input, "cboYear"), QStringLiteral("1980"));

    // Open restores all four entries over others and makes the same reading.
    QVERIFY(enterBirth(input, "Someone Else", "28", "December", "2040"));
    m_platform.openAnswers.enqueue(saved);
    QTest::mouseClick(input->findChild<QPushButton *>("cmdOpen"), Qt::LeftButton);
    QCOMPARE(m_platform.dialogs.last().kind, QStringLiteral("open"));
    QCOMPARE(m_platform.dialogs.last().options.title, QStringLiteral("Select the source file"));
    QCOMPARE(m_platform.dialogs.last().options.filter,
             QStringLiteral("QJ Free Zodiac Signs (*.zod)"));
    QCOMPARE(m_platform.dialogs.last().options.defaultSuffix, QStringLiteral("zod"));
    // A successful Open skips Proceed, going straight to the reading and hiding the input window.
    QVERIFY(visibleWindow(kReading));
    QVERIFY(!input->isVisible());
    QCOMPARE(in<QLabel>(kReading, "lblStarSign")->text(), QStringLiteral("Aries"));
    QCOMPARE(textOf(input, "txtName"), QStringLiteral("R2-D2"));
    QCOMPARE(textOf(input, "cboDate"), QStringLiteral("5"));
    QCOMPARE(textOf(input, "cboMonth"), QStringLiteral("April"));
    QCOMPARE(textOf(input, "cboYear"), QStringLiteral("1980"));
}

void TstFinancial::printGoesStraightToTheDefaultPrinter()
{
    QVERIFY(makeReading("R2-D2", "5", "April", "1980"));
    QWidget *report = openReport();
    QVERIFY(report);
    auto *rtb = report->findChild<QTextBrowser *>("RTB");
    // The first eight characters are selected, to check that Print ignores a selection.
    QTextCursor cursor(rtb->document());
    cursor.setPosition(0);
    cursor.setPosition(8, QTextCursor::KeepAnchor);
    rtb->setTextCursor(cursor);
    // The reader has scrolled on to the end, away from the selection.
    QVERIFY(QTest::qWaitForWindowExposed(report));
    QScrollBar *scroll = rtb->verticalScrollBar();
    QVERIFY(scroll->maximum() > 0);
    scroll->setValue(scroll->maximum());

    QList<PrintJob> jobs;
    // The fake printer records each job and reports success by returning true.
    m_platform.printer = [&](const PrintJob &job) {
        jobs << job;
        return true;
    };
    QVERIFY(click(kReport, "cmdPrint"));
    QCOMPARE(jobs.size(), 1);
    // The job must print the whole document straight away, with no print dialog and no selection;
    // afterwards the selection is cleared and the scroll position is left where the reader put it.
    QVERIFY(!jobs[0].withDialog);
    QCOMPARE(jobs[0].whole, rtb->document());
    QCOMPARE(jobs[0].selection, nullptr);
    QVERIFY(!rtb->textCursor().hasSelection());
    QCOMPARE(scroll->value(), scroll->maximum());
    // A successful print shows no message.
    QCOMPARE(m_platform.messages.size(), 0);

    // No printer: the user is told, rather than left wondering.
    m_platform.printer = [](const PrintJob &) { return false; };
    QVERIFY(click(kReport, "cmdPrint"));
    const RecordedMessage message = m_platform.takeMessage();
    QCOMPARE(message.icon, MessageIcon::Critical);
    QVERIFY2(message.text.startsWith(QLatin1String("The report was not printed.")),
             qPrintable(message.text));
}

void TstFinancial::failedSaveIsReported()
{
    QVERIFY(makeReading("R2-D2", "5", "April", "1980"));
    QVERIFY(openReport());
    const QString blocked = m_dir->filePath("taken.zod");
    // A directory at the chosen path makes writing the file fail without needing special
    // permissions.
    QVERIFY(QDir().mkdir(blocked));
    m_platform.saveAnswers.enqueue(blocked);
    QVERIFY(click(kReport, "cmdSave"));
    const RecordedMessage message = m_platform.takeMessage();
    QCOMPARE(message.icon, MessageIcon::Critical);
    QVERIFY2(message.text.startsWith(QLatin1String("The reading was not saved.")),
             qPrintable(message.text));
    // The failed save leaves the directory in place.
    QVERIFY(QFileInfo(blocked).isDir());
}

void TstFinancial::openRefusesOtherFiles_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    // The first row is a valid Financial file, so only its upper-case name can cause the refusal.
    const QByteArray zod =
        encodeSavedReading({"JOHN", 1975, "May", 10}, SavedLayout::NameMonthDayYear);
    QTest::newRow("upper-case extension") << "READING.ZOD" << zod;
    // A .hel extension is refused even though the lines are readable.
    QTest::newRow("a Health reading")
        << "john.hel"
        << encodeSavedReading({"JOHN", 1975, "May", 10}, SavedLayout::NameDayMonthYear);
    // Day and month swapped, as the other tools write them: not a Financial reading.
    QTest::newRow("Health line order under .zod")
        << "swapped.zod"
        << encodeSavedReading({"JOHN", 1975, "May", 10}, SavedLayout::NameDayMonthYear);
}

void TstFinancial::openRefusesOtherFiles()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    const QString path = m_dir->filePath(fileName);
    // The file is written before Open, so the fake dialog hands back a path that really exists.
    QVERIFY(writeBytes(path, bytes));
    QWidget *input = openFinancial();
    QVERIFY(enterBirth(input, "ann", "2", "March", "1990"));
    m_platform.openAnswers.enqueue(path);
    QTest::mouseClick(input->findChild<QPushButton *>("cmdOpen"), Qt::LeftButton);
    // On refusal the input window stays up and keeps the entries typed before Open, with no
    // reading loaded.
    QCOMPARE(m_platform.takeMessage(), critical("Please Check The File."));
    QVERIFY(input->isVisible());
    QVERIFY(!loadedWindow(kReading));
    QCOMPARE(textOf(input, "txtName"), QStringLiteral("ann"));
    QCOMPARE(textOf(input, "cboMonth"), QStringLiteral("March"));
}

void TstFinancial::typedNamesStayText_data()
{
    QTest::addColumn<QString>("name");
    // Each name looks like markup or an address, to check that the report treats it as plain text.
    QTest::newRow("markup") << "<b>R2</b>";
    QTest::newRow("script address") << "javascript:alert(1)";
    QTest::newRow("web address") << "https://x.example";
}

void TstFinancial::typedNamesStayText()
{
    QFETCH(QString, name);
    QVERIFY(makeReading(name, "5", "April", "1980"));
    QWidget *report = openReport();
    QVERIFY(report);
    auto *rtb = report->findChild<QTextBrowser *>("RTB");
    // The name appears in the report exactly as typed, followed by the usual blank lines.
    QVERIFY(rtb->toPlainText().startsWith("Name: " + name + "\n\n\nReport Generated By"));
    // Only the report's own 26 "Report Generated By" addresses are links.
    QCOMPARE(linkTargets(*rtb->document()), QStringList(26, kSite));
    // The raw tag is missing from the HTML, so the name was escaped and not parsed as a bold tag.
    QVERIFY(!rtb->toHtml().contains(QLatin1String("<b>R2")));

    // A click on the name opens nothing.
    QVERIFY(QTest::qWaitForWindowExposed(report));
    QTextCursor cursor(rtb->document());
    // "Name: " is six characters long, so position 6 + 2 = 8 lies two characters inside the typed
    // name.
    cursor.setPosition(int(QStringLiteral("Name: ").size()) + 2);
    QTest::mouseClick(rtb->viewport(), Qt::LeftButton, Qt::NoModifier,
                      rtb->cursorRect(cursor).center());
    // Nothing was opened, so a name shaped like an address did not become a clickable link.
    QVERIFY(m_platform.openedUrls.isEmpty());
}

void TstFinancial::printIsSwitchedOffInThisEdition()
{
    // The edition as shipped: the launcher's Financial entry is hidden, and
    // only the program itself can choose it.
    m_launcher.reset();
    settle();
    m_launcher = std::make_unique<LauncherWindow>(m_platform);
    m_launcher->show();
    auto *button = m_launcher->findChild<QPushButton *>("cmdSelectOption_0");
    QVERIFY(!button->isVisible());
    QVERIFY(!m_launcher->findChild<QLabel *>("lblCaption_3")->isVisible());
    // click() emits clicked even on a hidden button, which a mouse click could not do.
    button->click();
    QWidget *input = visibleWindow(kInput);
    QVERIFY(enterBirth(input, "R2-D2", "5", "April", "1980"));
    QTest::mouseClick(input->findChild<QPushButton *>("cmdProceed"), Qt::LeftButton);
    QWidget *reading = visibleWindow(kReading);
    QVERIFY(reading);

    auto *print = reading->findChild<QPushButton *>("cmdPrint");
    QAction *printEntry = reading->findChild<QAction *>("mnuPrint");
    // In this start Print is shown but disabled, both as a button and as a menu entry; the test
    // then tries both routes and checks that no report window was loaded.
    QVERIFY(print->isVisible());
    QVERIFY(!print->isEnabled());
    QVERIFY(!printEntry->isEnabled());
    QTest::mouseClick(print, Qt::LeftButton);
    printEntry->trigger();
    settle();
    QVERIFY(!loadedWindow(kReport));
}

void TstFinancial::exitShowsThePanelAndKeepsTheInputHidden()
{
    // 20 January 1980 should give Aquarius, a sign other than Aries, with Taurus & Virgo as its
    // compatibility.
    QWidget *reading = makeReading("R2-D2", "20", "January", "1980");
    QVERIFY(reading);
    QCOMPARE(in<QLabel>(kReading, "lblStarSign")->text(), QStringLiteral("Aquarius"));
    QCOMPARE(in<QLineEdit>(kReading, "txtCompatibility")->text(), QStringLiteral("Taurus & Virgo"));
    QCOMPARE(in<QPushButton>(kReading, "cmdExit")->text(), QStringLiteral("E&xit"));
    QVERIFY(click(kReading, "cmdExit"));
    settle();
    // Exit unloads the reading window and shows the launcher panel again. The input window stays
    // loaded but hidden.
    QVERIFY(!loadedWindow(kReading));
    QVERIFY(m_launcher->isPanelVisible());
    QVERIFY(!visibleWindow(kInput));
    QVERIFY(loadedWindow(kInput));
}

// QTEST_MAIN creates the application object and runs every private slot as a test. The moc include
// is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstFinancial)
#include "tst_financial.moc"
