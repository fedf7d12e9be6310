/*
 * Drives the health astrology tool through its GUI: the input window with name and birth-date
 * boxes, the reading window built from them, and the modal report window with Print and Save. Each
 * test starts the launcher in init and finishes it in cleanup. makeJohnsReading fills the input
 * for one fixed birth and presses Next, and openReport presses the reading's Print to reach the
 * report. Printing, file dialogs, messages and opened links go through m_platform, whose queued
 * answers and recorded calls the tests set and read. Files are written under the temporary
 * directory m_dir. johnFile gives the bytes that saving this birth must produce, and the open
 * tests feed altered forms of it back.
 */
#include "app/launcherwindow.h"
#include "core/savedreadingfile.h"
#include "core/scramble.h"
#include "support/fakeplatform.h"
#include "support/files.h"
#include "support/guitest.h"
#include "support/launcherfixture.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <memory>

#include <csignal>
#include <sys/resource.h>

using namespace orbelle;
using namespace orbelle::test;

namespace {

// Object names for the input, reading and report windows, used with visibleWindow, loadedWindow
// and in<>.
const QString kInput = QStringLiteral("frmHealthAstrologyMain");
const QString kReading = QStringLiteral("frmHealthAstrologyDisplay");
const QString kReport = QStringLiteral("frmHealthAstrologySave");

RecordedMessage info(const QString &text)
{
    return {QStringLiteral("message"), MessageIcon::Information, text};
}

RecordedMessage critical(const QString &text)
{
    return {QStringLiteral("message"), MessageIcon::Critical, text};
}

// The expected contents of a saved reading for JOHN, 10 May 1975, in the name-day-month-year
// layout. It is compared with what Save writes and split into lines to build broken files.
QByteArray johnFile()
{
    return encodeSavedReading({QStringLiteral("JOHN"), 1975, QStringLiteral("May"), 10},
                              SavedLayout::NameDayMonthYear);
}

// Counts page objects as "/Type /Page" followed by a newline, carriage return, space or slash.
// That rules out "/Type /Pages", the page-tree node, which would otherwise be counted as a page.
int pageCount(const QByteArray &pdf)
{
    return int(pdf.count("/Type /Page\n")) + int(pdf.count("/Type /Page\r")) +
           int(pdf.count("/Type /Page ")) + int(pdf.count("/Type /Page/"));
}

} // namespace

class TstHealth : public QObject, private LauncherFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nameBoxTakesCapitalsAndRefusesOtherKeys();
    void checksReportInOrder_data();
    void checksReportInOrder();
    void wholeRoad();
    void reportLinksOpenOnlyWebAddresses();
    void selectionPrintsOnlyTheSelection();
    void failedSaveSaysSoAndKeepsTheOldFile();
    void saveUnderASizeLimitKeepsTheOldFile();
    void openRefusesWhatIsNotASavedReading_data();
    void openRefusesWhatIsNotASavedReading();
    void openedDateStillPassesTheChecks();
    void exitShowsThePanelAndTheNextChoiceStartsFresh();
    void choosingAToolClosesTheReportWithTheRest();

private:
    QWidget *openHealth();
    QWidget *makeJohnsReading();
    QWidget *openReport();
};

void TstHealth::init()
{
    startLauncher(LauncherStart{true});
}

void TstHealth::cleanup()
{
    finishLauncher();
}

QWidget *TstHealth::openHealth()
{
    return openTool(ToolId::Health);
}

QWidget *TstHealth::makeJohnsReading()
{
    // Returns nullptr if the tool does not open or a birth entry cannot be made. The name is typed
    // in lower case and stored upper-cased.
    QWidget *input = openHealth();
    if (!input || !enterBirth(input, "john", "10", "May", "1975"))
        return nullptr;
    QTest::mouseClick(input->findChild<QPushButton *>("cmdNext"), Qt::LeftButton);
    return visibleWindow(kReading);
}

QWidget *TstHealth::openReport()
{
    QTest::mouseClick(in<QPushButton>(kReading, "cmdPrint"), Qt::LeftButton);
    return visibleWindow(kReport);
}

void TstHealth::nameBoxTakesCapitalsAndRefusesOtherKeys()
{
    QWidget *input = openHealth();
    QVERIFY(input);
    auto *name = input->findChild<QLineEdit *>("txtName");
    // Letters are upper-cased and the digit is refused with a message, giving "JOHN".
    QTest::keyClicks(name, "jo3hn");
    QCOMPARE(name->text(), QStringLiteral("JOHN"));
    QCOMPARE(m_platform.takeMessage(), info("Please Enter only Letters"));

    // Keys that move the caret or the focus, or edit, are not characters.
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Home, Qt::Key_End, Qt::Key_Delete, Qt::Key_Backspace,
                        Qt::Key_Right})
        QTest::keyClick(name, key);
    QTest::keyClick(name, 'a', Qt::ControlModifier); // a shortcut, not a letter
    QCOMPARE(name->text(), QStringLiteral("JOH"));
    // Ctrl+A selected the whole text instead of typing an "a".
    QCOMPARE(name->selectedText(), QStringLiteral("JOH"));
    QTest::keyClick(name, Qt::Key_End);
    // A space is accepted as part of a name, while the hyphen is refused with the same message.
    QTest::keyClicks(name, " -");
    QCOMPARE(name->text(), QStringLiteral("JOH "));
    QCOMPARE(m_platform.takeMessage(), info("Please Enter only Letters"));
}

// Each row fails at least one check, and the message expected is that of the first failing check.
// The exact texts differ in the space before "!", and each row pins its own.
void TstHealth::checksReportInOrder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("nameFocused");
    // Both the name and the date are wrong here; the name check wins and focus goes to the name
    // box.
    QTest::newRow("no name") << ""
                             << "31"
                             << "April"
                             << "1975"
                             << "Please Enter Your Name" << true;
    QTest::newRow("31 April") << "ann"
                              << "31"
                              << "April"
                              << "1975"
                              << "Please Enter Correct Date Or Month !" << false;
    // 1900 is divisible by 100 but not by 400, so it has no 29 February.
    QTest::newRow("29 February 1900") << "ann"
                                      << "29"
                                      << "February"
                                      << "1900"
                                      << "Please Enter Correct Date Or Month!" << false;
    // 2000 is a leap year, but February still ends at 29.
    QTest::newRow("30 February 2000") << "ann"
                                      << "30"
                                      << "February"
                                      << "2000"
                                      << "Please Enter Correct Date Or Month!" << false;
}

void TstHealth::checksReportInOrder()
{
    QFETCH(QString, typed);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, message);
    QFETCH(bool, nameFocused);
    QWidget *input = openHealth();
    QVERIFY(enterBirth(input, typed, day, month, year));
    auto *name = input->findChild<QLineEdit *>("txtName");
    // Focus is put on the year first, so nameFocused shows whether the refusal moved it to the
    // name box.
    input->findChild<QComboBox *>("cboYear")->setFocus();
    QTest::mouseClick(input->findChild<QPushButton *>("cmdNext"), Qt::LeftButton);
    QCOMPARE(m_platform.takeMessage(), info(message));
    QCOMPARE(name->hasFocus(), nameFocused);
    QVERIFY(input->isVisible());
    QVERIFY(!loadedWindow(kReading));
}

void TstHealth::wholeRoad()
{
    QWidget *reading = makeJohnsReading();
    QVERIFY(reading);
    QVERIFY(!visibleWindow(kInput));
    QVERIFY(!m_launcher->isPanelVisible());
    QCOMPARE(reading->windowTitle(), QStringLiteral("QJ Health Astrology"));

    auto *tabs = reading->findChild<QTabWidget *>("ssTab");
    QCOMPARE(tabs->tabText(0), QStringLiteral("Sun Sign and Diet"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Sun Sign and Fitness"));
    // Expected values for a birth on 10 May 1975, a Taurus.
    QCOMPARE(in<QLabel>(kReading, "lblSunSignYourSunSign")->text(), QStringLiteral("Taurus"));
    QCOMPARE(in<QLabel>(kReading, "lblBodyPartBySunSign")->text(), QStringLiteral("Throat, Neck"));
    for (const char *element :
         {"lblConstitutionType", "lblConstitutionTypeExcess", "lblConstitutionTypeLow"})
        QCOMPARE(in<QLabel>(kReading, element)->text(), QStringLiteral("Earth"));
    QCOMPARE(in<QLabel>(kReading, "lblExcessRemedy")->text(),
             QStringLiteral("Bitter tonics such as gentian or Swedish bitters, hot spices such "
                            "as ginger, black pepper and cayenne."));
    QCOMPARE(in<QLabel>(kReading, "lblLowItemToAvoid")->text(), QStringLiteral("Fruits."));
    QCOMPARE(in<QLabel>(kReading, "lblAthletic")->text(), QStringLiteral("Low Athletic Ability"));
    QCOMPARE(in<QLabel>(kReading, "lblvariety")->text(), QStringLiteral("No Belief in Variety"));
    for (const char *box :
         {"txtHealthProblems", "txtRequiredDiet", "txtDiettoAvoid", "txtDietAdvice",
          "txtConstitutionTypeExcessDesc", "txtConstitutionTypeLowDesc", "txtSunSignDesc"}) {
        // Each description box must be filled, read-only, with its vertical scroll bar always
        // shown.
        auto *edit = in<QPlainTextEdit>(kReading, box);
        QVERIFY2(edit && !edit->toPlainText().isEmpty(), box);
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    // Print opens the report, modal over the reading.
    QWidget *report = openReport();
    QVERIFY(report);
    QCOMPARE(report->windowModality(), Qt::ApplicationModal);
    auto *rtb = report->findChild<QTextBrowser *>("RTB");
    QVERIFY(rtb->toPlainText().startsWith(
        "Report Generated By https://www.quillory.example\n\nName :- JOHN\n\n"
        "Date Of Birth :- May/10/1975\n\nYour Sun Sign :- Taurus"));
    int printed = 0;
    // The stub counts print requests and succeeds only when handed the whole report document with
    // no selection.
    m_platform.printer = [&](const PrintJob &job) {
        ++printed;
        return job.whole == rtb->document() && !job.selection;
    };
    QVERIFY(click(kReport, "cmdPrint"));
    QCOMPARE(printed, 1);

    // Save writes the four scrambled lines.
    const QString saved = m_dir->filePath("john.hel");
    // The next save dialog answers with this path, and m_platform.dialogs records the options each
    // dialog was given.
    m_platform.saveAnswers.enqueue(saved);
    QVERIFY(click(kReport, "cmdSave"));
    QCOMPARE(m_platform.dialogs.size(), 1);
    QCOMPARE(m_platform.dialogs[0].options.title, QStringLiteral("QJ Free Health Astrology"));
    QCOMPARE(m_platform.dialogs[0].options.filter,
             QStringLiteral("QJ Free Health Astrology (*.hel)"));
    QCOMPARE(m_platform.dialogs[0].options.defaultSuffix, QStringLiteral("hel"));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), johnFile());

    // Closing the report returns to the reading; Back to the entries as they were.
    report->close();
    settle();
    QVERIFY(visibleWindow(kReading));
    QVERIFY(click(kReading, "cmdBack"));
    settle();
    QVERIFY(!loadedWindow(kReading));
    QWidget *input = visibleWindow(kInput);
    QVERIFY(input);
    QVERIFY(!m_launcher->isPanelVisible());
    QCOMPARE(textOf(input, "txtName"), QStringLiteral("JOHN"));
    QCOMPARE(textOf(input, "cboMonth"), QStringLiteral("May"));

    // Open the saved file over other entries: the same reading again.
    QVERIFY(enterBirth(input, "ann", "1", "January", "2000"));
    m_platform.openAnswers.enqueue(saved);
    QVERIFY(trigger(input, "mnuOpen"));
    QCOMPARE(m_platform.dialogs.last().options.title, QStringLiteral("Select the source file"));
    QCOMPARE(m_platform.dialogs.last().options.filter,
             QStringLiteral("QJ Free Health Astrology (*.hel)"));
    QVERIFY(visibleWindow(kReading));
    QVERIFY(!input->isVisible());
    QCOMPARE(in<QLabel>(kReading, "lblSunSignYourSunSign")->text(), QStringLiteral("Taurus"));
    QCOMPARE(textOf(input, "txtName"), QStringLiteral("JOHN"));
    QCOMPARE(textOf(input, "cboDate"), QStringLiteral("10"));
    QCOMPARE(textOf(input, "cboYear"), QStringLiteral("1975"));
}

void TstHealth::reportLinksOpenOnlyWebAddresses()
{
    QVERIFY(makeJohnsReading());
    QWidget *report = openReport();
    auto *rtb = report->findChild<QTextBrowser *>("RTB");
    QVERIFY(QTest::qWaitForWindowExposed(report));

    // Clicks 2 px right of the cursor's centre, so the press falls on the character after the
    // position rather than on the boundary.
    const auto clickAt = [rtb](int position) {
        QTextCursor cursor(rtb->document());
        cursor.setPosition(position);
        const QPoint at = rtb->cursorRect(cursor).center() + QPoint(2, 0);
        QTest::mouseClick(rtb->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    const QString text = rtb->toPlainText();
    // Two characters into "Name", which is plain text, so no address may be opened.
    clickAt(int(text.indexOf(QLatin1String("Name :- ")) + 2));
    QVERIFY(m_platform.openedUrls.isEmpty());
    // Inside the site name in the report's header line, which is a link.
    clickAt(int(text.indexOf(QLatin1String("quillory"))));
    QCOMPARE(m_platform.openedUrls, QList<QUrl>{QUrl("https://www.quillory.example")});

    // Whatever a link claims, only web addresses are handed on.
    m_platform.openedUrls.clear();
    // Emitted directly, since the report contains no such links; neither scheme may reach the
    // platform.
    emit rtb->anchorClicked(QUrl("file:///etc/passwd"));
    emit rtb->anchorClicked(QUrl("javascript:alert(1)"));
    QVERIFY(m_platform.openedUrls.isEmpty());
}

void TstHealth::selectionPrintsOnlyTheSelection()
{
    QVERIFY(makeJohnsReading());
    QWidget *report = openReport();
    auto *rtb = report->findChild<QTextBrowser *>("RTB");

    QByteArray wholePdf, selectionPdf;
    QString selectionText;
    // Stands in for a printer dialog: it renders the selection if one is given, otherwise the
    // whole report, to a PDF under m_dir.
    m_platform.printer = [&](const PrintJob &job) {
        // What a printer dialog set to "Selection" would print, to a PDF file.
        const QTextDocument *chosen = job.selection ? job.selection : job.whole;
        const QString path = m_dir->filePath(job.selection ? "selection.pdf" : "whole.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        chosen->print(&printer);
        QFile pdf(path);
        pdf.open(QIODevice::ReadOnly);
        (job.selection ? selectionPdf : wholePdf) = pdf.readAll();
        if (job.selection)
            selectionText = job.selection->toPlainText();
        return true;
    };
    // Nothing is selected yet, so this produces the whole report.
    QVERIFY(click(kReport, "cmdPrint"));

    const QString text = rtb->toPlainText();
    QTextCursor cursor(rtb->document());
    cursor.setPosition(int(text.indexOf(QLatin1String("Name :- "))));
    // Selects from "Name :- " up to just before the blank line that precedes the date, that is
    // "Name :- JOHN".
    cursor.setPosition(int(text.indexOf(QLatin1String("\n\nDate Of"))), QTextCursor::KeepAnchor);
    rtb->setTextCursor(cursor);
    QVERIFY(click(kReport, "cmdPrint"));

    QCOMPARE(selectionText, QStringLiteral("Name :- JOHN"));
    QVERIFY(wholePdf.startsWith("%PDF") && selectionPdf.startsWith("%PDF"));
    // The selection's PDF must have fewer pages, or be under half the whole report's size.
    QVERIFY2(pageCount(wholePdf) > pageCount(selectionPdf) ||
                 selectionPdf.size() * 2 < wholePdf.size(),
             "the selection printed as much as the whole report");
}

void TstHealth::failedSaveSaysSoAndKeepsTheOldFile()
{
    QVERIFY(makeJohnsReading());
    openReport();
    // A directory where the file should go: nothing can be written there.
    const QString blocked = m_dir->filePath("taken.hel");
    // A directory at the chosen path, so the file cannot be created there.
    QVERIFY(QDir().mkdir(blocked));
    m_platform.saveAnswers.enqueue(blocked);
    QVERIFY(click(kReport, "cmdSave"));
    const RecordedMessage message = m_platform.takeMessage();
    QCOMPARE(message.icon, MessageIcon::Critical);
    QVERIFY2(message.text.startsWith(QLatin1String("The reading was not saved.")),
             qPrintable(message.text));
    // The failed save left the directory as it was.
    QVERIFY(QFileInfo(blocked).isDir());

    // A cancelled dialog writes nothing and says nothing.
    m_platform.saveAnswers.enqueue(QString());
    QVERIFY(click(kReport, "cmdSave"));
    QCOMPARE(m_platform.messages.size(), 0);
}

// A full disk or a quota shows only when the buffered bytes are flushed; the
// save must see it, say so, and leave the old file as it was.
void TstHealth::saveUnderASizeLimitKeepsTheOldFile()
{
    QVERIFY(makeJohnsReading());
    openReport();
    const QString path = m_dir->filePath("keep.hel");
    QVERIFY(writeBytes(path, "old"));
    m_platform.saveAnswers.enqueue(path);

    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    {
        // Only the soft limit is lowered, so it can be raised again.
        const rlimit limited{8, saved.rlim_max};
        // With SIGXFSZ ignored, passing the limit makes the write fail with EFBIG instead of
        // ending the process, as the signal's default action would.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        const int lowered = ::setrlimit(RLIMIT_FSIZE, &limited);
        QVERIFY(click(kReport, "cmdSave"));
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(lowered, 0);
    }
    const RecordedMessage message = m_platform.takeMessage();
    QCOMPARE(message.icon, MessageIcon::Critical);
    // The message needs detail after its first line, not only the fixed opening.
    QVERIFY2(message.text.startsWith(QLatin1String("The reading was not saved.\n")) &&
                 message.text.size() > int(qstrlen("The reading was not saved.\n")),
             qPrintable(message.text));
    QCOMPARE(readAll(path), QByteArray("old"));
    // No temporary file beginning with "keep", hidden or not, may be left beside the old one.
    QCOMPARE(QDir(m_dir->path()).entryList({"keep*"}, QDir::Files | QDir::Hidden),
             QStringList{"keep.hel"});
}

void TstHealth::openRefusesWhatIsNotASavedReading_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes"); // empty with a name ending in "/": a directory
    const QByteArray good = johnFile();
    const QList<QByteArray> lines = good.split('\n');
    // The extension's case matters: "HEL" is not accepted.
    QTest::newRow("upper-case extension") << "READING.HEL" << good;
    // Only the first two lines of an otherwise valid file.
    QTest::newRow("two lines") << "short.hel" << (lines[0] + "\n" + lines[1] + "\n");
    QTest::newRow("garbage") << "garbage.hel" << QByteArray("\x01\x02\x03\r\nzzzz\r\n!!\r\n??\r\n");
    QTest::newRow("plain text, not scrambled")
        << "plain.hel" << QByteArray("JOHN\r\n10\r\nMay\r\n1975\r\n");
    // 1 MiB of one byte.
    QTest::newRow("huge") << "huge.hel" << QByteArray(1 << 20, 'X');
    QTest::newRow("directory") << "folder.hel/" << QByteArray();
    // Files no name box could have written, good readings otherwise.
    QTest::newRow("line end in the name")
        << "forged.hel"
        << encodeSavedReading({"JOHN\r\nName :- EVE", 1975, "May", 10},
                              SavedLayout::NameDayMonthYear);
    QTest::newRow("NUL in the name")
        << "nul.hel"
        << encodeSavedReading({QStringLiteral("JO") + QChar(0) + "HN", 1975, "May", 10},
                              SavedLayout::NameDayMonthYear);
    // 41 characters, past what the name box accepts.
    QTest::newRow("name longer than the box")
        << "long.hel"
        << encodeSavedReading({QString(41, 'A'), 1975, "May", 10}, SavedLayout::NameDayMonthYear);
}

void TstHealth::openRefusesWhatIsNotASavedReading()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QString path = m_dir->filePath(fileName);
    // A trailing slash asks for a directory of that name in place of a file.
    if (fileName.endsWith(QLatin1Char('/'))) {
        path.chop(1);
        QVERIFY(QDir().mkdir(path));
    } else {
        QVERIFY(writeBytes(path, bytes));
    }
    QWidget *input = openHealth();
    QVERIFY(enterBirth(input, "ann", "2", "March", "1990"));
    m_platform.openAnswers.enqueue(path);
    QTest::mouseClick(input->findChild<QPushButton *>("cmdOpen"), Qt::LeftButton);

    // Every refusal gives the same critical message and leaves the typed entries in place.
    QCOMPARE(m_platform.takeMessage(), critical("Please Check The File."));
    QVERIFY(input->isVisible());
    QVERIFY(!loadedWindow(kReading));
    QCOMPARE(textOf(input, "txtName"), QStringLiteral("ANN"));
    QCOMPARE(textOf(input, "cboDate"), QStringLiteral("2"));
    QCOMPARE(textOf(input, "cboYear"), QStringLiteral("1990"));
}

void TstHealth::openedDateStillPassesTheChecks()
{
    const QString path = m_dir->filePath("april.hel");
    // 31 April is stored in a properly encoded file.
    QVERIFY(writeBytes(
        path, encodeSavedReading({"ANN", 1980, "April", 31}, SavedLayout::NameDayMonthYear)));
    QWidget *input = openHealth();
    m_platform.openAnswers.enqueue(path);
    QTest::mouseClick(input->findChild<QPushButton *>("cmdOpen"), Qt::LeftButton);
    // The opened date is loaded into the boxes and then refused by the same date check as typed
    // input.
    QCOMPARE(m_platform.takeMessage(), info("Please Enter Correct Date Or Month !"));
    QCOMPARE(textOf(input, "cboMonth"), QStringLiteral("April"));
    QCOMPARE(textOf(input, "cboDate"), QStringLiteral("31"));
    QVERIFY(!loadedWindow(kReading));
}

void TstHealth::exitShowsThePanelAndTheNextChoiceStartsFresh()
{
    QWidget *reading = makeJohnsReading();
    QVERIFY(reading);
    // Exit from the reading hides the input window but keeps it loaded.
    QVERIFY(trigger(reading, "mnuExit"));
    settle();
    QVERIFY(m_launcher->isPanelVisible());
    QVERIFY(!visibleWindow(kInput));
    QVERIFY(loadedWindow(kInput));

    // Reopening the tool starts with an empty name and January.
    QWidget *input = openHealth();
    QVERIFY(input);
    QCOMPARE(textOf(input, "txtName"), QString());
    QCOMPARE(textOf(input, "cboMonth"), QStringLiteral("January"));
    // Exit from the input window itself unloads it.
    QTest::mouseClick(input->findChild<QPushButton *>("cmdExit"), Qt::LeftButton);
    settle();
    QVERIFY(m_launcher->isPanelVisible());
    QVERIFY(!loadedWindow(kInput));
}

void TstHealth::choosingAToolClosesTheReportWithTheRest()
{
    QVERIFY(makeJohnsReading());
    QVERIFY(openReport());
    // The report is modal, so only the program itself can choose now.
    m_launcher->findChild<QPushButton *>("cmdSelectOption_4")->click();
    settle();
    QVERIFY(!loadedWindow(kReport));
    QVERIFY(!loadedWindow(kReading));
    QWidget *input = visibleWindow(kInput);
    QVERIFY(input);
    QCOMPARE(textOf(input, "txtName"), QString());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(TstHealth)
#include "tst_health.moc"
