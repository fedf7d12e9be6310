/*
 * Tests drive the flower tool end to end through the launcher fixture. Each test starts a launcher
 * in init and finishes it in cleanup, and opens the tool by clicking a hidden launcher entry. It
 * then enters a birth date to reach the reading window and opens the report window from there. The
 * fake platform records messages, dialogs, settings, opened URLs and print jobs, and it answers
 * save and open dialogs from queues that a test must fill before the click that raises them.
 * Windows are found by object name through visibleWindow and loadedWindow, and settle runs after
 * each close so teardown finishes before the next check. The last two tests grab PictureBox images
 * directly, without any tool window.
 */
#include "app/launcherwindow.h"
#include "core/savedreadingfile.h"
#include "core/scramble.h"
#include "shell/picturebox.h"
#include "shell/siteaddresses.h"
#include "support/fakeplatform.h"
#include "support/files.h"
#include "support/guitest.h"
#include "support/launcherfixture.h"
#include "tools/flower/content.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmapCache>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <memory>

using namespace orbelle;
using namespace orbelle::test;

namespace {

// Object names of the input, reading and report windows; every window lookup in these tests goes
// through these names.
const QString kInput = QStringLiteral("frmFlowerAstrologyMain");
const QString kReading = QStringLiteral("frmFlowerAstrologyDisplay");
const QString kReport = QStringLiteral("frmFlowerAstrologySave");
// Captions and report text are compared verbatim against this string, so the tool must embed
// exactly this address.
const QString kSite = QStringLiteral("https://www.quillory.example");

// "MARY ANN", 5, "March", 1980, each character shifted up by 23, lines ending in CR LF.
const QByteArray kMaryAnnFile("dXip7Xee\r\nL\r\ndx\x89z\x7f\r\nHPOG\r\n");

// Builds the record that m_platform.takeMessage() must equal for an information box with this
// text.
RecordedMessage info(const QString &text)
{
    return {QStringLiteral("message"), MessageIcon::Information, text};
}

RecordedMessage critical(const QString &text)
{
    return {QStringLiteral("message"), MessageIcon::Critical, text};
}

// Profile fields are raw UTF-8 char pointers, so they are converted before comparing; any
// non-ASCII text would otherwise not match the label text.
QString fromUtf8(const char *text)
{
    return QString::fromUtf8(text);
}

// The texts of a menu's entries in order, separators as "-".
QStringList entries(QWidget *window, const char *menuName)
{
    // Each action becomes "text|objectName", and a separator becomes "-|objectName", so both the
    // order and the names are checked. A missing menu gives the single item "no menu", so the
    // QCOMPARE fails with a readable list instead of dereferencing null.
    QStringList texts;
    const auto *menu = window->findChild<QMenu *>(QLatin1String(menuName));
    if (!menu)
        return {QStringLiteral("no menu")};
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text()) + "|" +
                     action->objectName();
    return texts;
}

} // namespace

// LauncherFixture supplies m_launcher, m_platform, m_dir and the window helpers used throughout;
// init and cleanup build and tear it down around every test.
class TstFlower : public QObject, private LauncherFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void inputWindowRemindsAndCarriesItsControls();
    void readingWindowCarriesItsCaptionsAndMenus();
    void checksReportInOrder_data();
    void checksReportInOrder();
    void nameOfOnlySpacesIsAnEmptyName();
    void wholeRoad();
    void linksOpenTheHomePage();
    void openRefusesOtherNames_data();
    void openRefusesOtherNames();
    void openedReadingShowsTheStoredDate();
    void pictureBoxDrawsItsPictureCentred_data();
    void pictureBoxDrawsItsPictureCentred();
    void pictureBoxDrawsAgainWhatItDrewOnce();

private:
    QWidget *openFlower();
    QWidget *makeReading(const QString &typed, const QString &day, const QString &month,
                         const QString &year);
    // A missing label yields "no <name>" rather than a null dereference, so the failing comparison
    // names the absent label.
    QString text(const QString &form, const char *label)
    {
        auto *l = in<QLabel>(form, label);
        return l ? l->text() : QStringLiteral("no %1").arg(QLatin1String(label));
    }
    void checkReadingOf(SunSign sign);
};

void TstFlower::init()
{
    startLauncher(LauncherStart{true});
}

void TstFlower::cleanup()
{
    finishLauncher();
}

QWidget *TstFlower::openFlower()
{
    // Flower's entry is hidden in this edition; clicking it still selects.
    auto *entry = m_launcher->findChild<QPushButton *>("cmdSelectOption_1");
    // The entry is expected to be hidden, so a visible entry counts as the wrong launcher setup
    // and returns null, and the caller's QVERIFY(input) fails.
    if (!entry || entry->isVisible())
        return nullptr;
    entry->click();
    // Processes pending events so the input window is shown before it is looked up.
    settle();
    return visibleWindow(kInput);
}

QWidget *TstFlower::makeReading(const QString &typed, const QString &day, const QString &month,
                                const QString &year)
{
    // Reuses an input window that is already visible, for example after Back, so entries and
    // window state carry over; otherwise it opens a fresh one.
    QWidget *input = visibleWindow(kInput);
    if (!input)
        input = openFlower();
    if (!input || !enterBirth(input, typed, day, month, year))
        return nullptr;
    // If the entries fail validation, no reading window appears and the function returns null.
    QTest::mouseClick(input->findChild<QPushButton *>("cmdProceed"), Qt::LeftButton);
    return visibleWindow(kReading);
}

// Every field and the picture show the sign's profile.
void TstFlower::checkReadingOf(SunSign sign)
{
    // Every reading label must equal the sign's profile text. The picture path comes from
    // profile.pictureNumber, must exist as a file or resource, and the picture's accessible name
    // must be that picture's name.
    const flower::FlowerProfile &profile = flower::flowerProfile(sign);
    QCOMPARE(text(kReading, "lblSunSignYourSunSign"), signName(sign));
    QCOMPARE(text(kReading, "lblLuckyFlower"), fromUtf8(profile.luckyFlowers));
    QCOMPARE(text(kReading, "lblLuckyPlants"), fromUtf8(profile.luckyPlants));
    QCOMPARE(text(kReading, "lblFlowerPlantDesc"), fromUtf8(profile.flowerPlantText));
    QCOMPARE(text(kReading, "lblPositiveTraits"), fromUtf8(profile.positiveTraits));
    QCOMPARE(text(kReading, "lblNegativeTraits"), fromUtf8(profile.negativeTraits));
    auto *picture = in<PictureBox>(kReading, "picFlower");
    QVERIFY(picture);
    QCOMPARE(picture->picture(), flower::flowerPicturePath(profile.pictureNumber));
    QVERIFY(QFile::exists(picture->picture()));
    QCOMPARE(picture->accessibleName(),
             fromUtf8(flower::flowerPicture(profile.pictureNumber).name));
}

void TstFlower::inputWindowRemindsAndCarriesItsControls()
{
    // No reminder yet: loading the input window runs it, and on a first run it
    // only stores today's date.
    m_platform.settings.clear();
    QWidget *input = openFlower();
    QVERIFY(input);
    // The reminder setting holds the date string passed through ScrambleText, not plain text.
    QCOMPARE(m_platform.settings.value(kReminderKey), QVariant(ScrambleText("2026-12-10")));

    QCOMPARE(input->windowTitle(), QStringLiteral("QJ Flower Astrology"));
    auto *frame = input->findChild<QGroupBox *>("Frame1");
    QVERIFY(frame);
    QCOMPARE(frame->title(), QStringLiteral("Enter Your Personal Details"));
    // Both the first and the last input controls must sit inside the details frame, not just
    // somewhere in the window.
    QVERIFY(frame->isAncestorOf(input->findChild<QLineEdit *>("txtName")));
    QVERIFY(frame->isAncestorOf(input->findChild<QComboBox *>("cboYear")));
    QVERIFY(textOf(input, "Label3")
                .startsWith("QJ Flower Astrology is an interesting and a user-friendly software "
                            "which helps you find "
                            "your lucky flower and plants based on your date of birth."));
    QCOMPARE(textOf(input, "cmdProceed"), QStringLiteral("&Get My Flower Astrology Report"));
    QCOMPARE(textOf(input, "cmdOpen"),
             QStringLiteral("Click Here To Open Previously Saved Flower Astrology Report"));
    // This input window has no Exit button, so the File menu is the only way to close it.
    QVERIFY(!input->findChild<QPushButton *>("cmdExit"));
    auto *years = input->findChild<QComboBox *>("cboYear");
    // The year list runs from 1900 to 2050, and the checks at both ends pin its range.
    QCOMPARE(years->itemText(0), QStringLiteral("1900"));
    QCOMPARE(years->itemText(years->count() - 1), QStringLiteral("2050"));

    // Mnemonics are compared exactly, and the input and reading windows differ in them, for
    // example on the Update entry.
    QCOMPARE(
        entries(input, "mnuFile"),
        (QStringList{"&Get My Flower Astrology Report|mnuGetMyReport",
                     "Open Previously Saved Flower Astrology Report|mnuOpen", "E&xit|mnuExit"}));
    QCOMPARE(entries(input, "mnuHelp"),
             (QStringList{"&Online Help|mnuOnline", "&Visit Us Online|mnuVisit", "-|mnuHelp1",
                          "Check for Software &Update|mnuUpdate", "-|mnuHelp2",
                          "&About Software|mnuAbout", "Make Money &Online|mkmoney"}));
    auto *makeMoney = input->findChild<QAction *>("mkmoney");
    QVERIFY(makeMoney && !makeMoney->isEnabled());

    // The name box keeps letters only, in capitals.
    auto *name = input->findChild<QLineEdit *>("txtName");
    // For "ro5se" the digit is refused and the letters are upper-cased, which gives "ROSE". The
    // refused key raises one information message.
    QTest::keyClicks(name, "ro5se");
    QCOMPARE(name->text(), QStringLiteral("ROSE"));
    QCOMPARE(m_platform.takeMessage(), info("Please Enter only Letters"));

    // File > Exit closes it and brings the launcher's panel back.
    QVERIFY(trigger(input, "mnuExit"));
    settle();
    // loadedWindow being false means the window was destroyed, not merely hidden.
    QVERIFY(!loadedWindow(kInput));
    QVERIFY(m_launcher->isPanelVisible());
}

void TstFlower::readingWindowCarriesItsCaptionsAndMenus()
{
    // A valid date picked only to reach the reading window; the captions checked here do not
    // depend on the sign.
    QWidget *reading = makeReading("ann", "1", "June", "1990");
    QVERIFY(reading);
    QCOMPARE(reading->windowTitle(), QStringLiteral("QJ Flower Astrology"));
    const std::pair<const char *, const char *> captions[] = {
        {"Label1", "Sun Sign"},     {"Label4", "Positive Traits"}, {"Label5", "Negative Traits"},
        {"Label2", "Lucky Flower"}, {"Label3", "Lucky Plants"},
    };
    for (const auto &[name, caption] : captions)
        QCOMPARE(text(kReading, name), QLatin1String(caption));
    QCOMPARE(text(kReading, "Label7"),
             "To know more about Flower Astrology Click here to Visit " + kSite);
    QCOMPARE(in<QPushButton>(kReading, "cmdPrint")->text(), QStringLiteral("&Print"));
    QCOMPARE(in<QPushButton>(kReading, "cmdBack")->text(), QStringLiteral("&Back"));
    QCOMPARE(in<QPushButton>(kReading, "cmdExit")->text(), QStringLiteral("&Exit"));
    // Each of the five decoration pictures needs a non-empty accessible name and a path that
    // exists; the path is printed on failure.
    for (const char *name : {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5"}) {
        auto *picture = in<PictureBox>(kReading, name);
        QVERIFY2(picture && !picture->accessibleName().isEmpty(), name);
        QVERIFY2(QFile::exists(picture->picture()), qPrintable(picture->picture()));
    }

    // The reading's File menu differs from the input's: Print has no mnemonic, and its separators
    // carry their own names.
    QCOMPARE(entries(reading, "mnuFile"),
             (QStringList{"Print|mnuPrint", "&Back|mnuFileBack", "E&xit|mnuExit"}));
    QCOMPARE(entries(reading, "mnuHelp"),
             (QStringList{"&Online Help|mnuOnline", "&Visit Us Online|mnuVisit", "-|mnuFileSep1",
                          "&Check for Software Update|mnuUpdate", "-|mnuFileSep2",
                          "&About Software|mnuAbout", "Make Money &Online|mkmoney"}));
    QVERIFY(!reading->findChild<QAction *>("mkmoney")->isEnabled());

    // File > Print opens the report as the button does.
    QVERIFY(trigger(reading, "mnuPrint"));
    QWidget *report = visibleWindow(kReport);
    QVERIFY(report);
    QCOMPARE(report->windowTitle(), QStringLiteral("QJ Flower Astrology"));
    QCOMPARE(textOf(report, "Label1"), "Click Here To Visit " + kSite + " Now");
    // The report is closed and settled first so that the following Exit acts on the reading with
    // no report open.
    report->close();
    settle();

    // File > Exit closes the reading; the input window stays hidden.
    QVERIFY(trigger(reading, "mnuExit"));
    settle();
    QVERIFY(!loadedWindow(kReading));
    // Exit from the reading does not bring back the hidden input window; only the launcher's panel
    // returns.
    QVERIFY(!visibleWindow(kInput));
    QVERIFY(m_launcher->isPanelVisible());
}

void TstFlower::checksReportInOrder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("nameFocused");
    // The first row's date is also invalid (31 April), which shows that the name is checked before
    // the date. Messages are compared character for character, spacing included.
    QTest::newRow("no name") << ""
                             << "31"
                             << "April"
                             << "1975"
                             << "Please Enter  Your Name !" << true;
    QTest::newRow("31 April") << "ann"
                              << "31"
                              << "April"
                              << "1975"
                              << "Please Enter Correct Date Or Month !" << false;
    // 2001 is not divisible by four, so 29 February does not exist that year.
    QTest::newRow("29 February 2001") << "ann"
                                      << "29"
                                      << "February"
                                      << "2001"
                                      << "Please Enter Correct Date Or Month!" << false;
}

void TstFlower::checksReportInOrder()
{
    QFETCH(QString, typed);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, message);
    QFETCH(bool, nameFocused);
    QWidget *input = openFlower();
    QVERIFY(input);
    QVERIFY(enterBirth(input, typed, day, month, year));
    // Focus starts on the year box. A name failure must move focus to the name box, and a date
    // failure must leave it on the year box.
    input->findChild<QComboBox *>("cboYear")->setFocus();
    // Triggering the menu action, rather than clicking, keeps any click from moving the focus
    // before the check does.
    QVERIFY(trigger(input, "mnuGetMyReport"));
    QCOMPARE(m_platform.takeMessage(), info(message));
    QCOMPARE(input->findChild<QLineEdit *>("txtName")->hasFocus(), nameFocused);
    QVERIFY(input->isVisible());
    QVERIFY(!loadedWindow(kReading));
    // A refused report writes no setting beyond the reminder entry stored when the window loaded.
    QCOMPARE(m_platform.settings.size(), 1); // the reminder's date, nothing more
}

void TstFlower::nameOfOnlySpacesIsAnEmptyName()
{
    // 2000 is divisible by 400 and so is a leap year, so 29 February is valid; a name of three
    // spaces is accepted.
    QWidget *reading = makeReading("   ", "29", "February", "2000");
    QVERIFY(reading);
    checkReadingOf(SunSign::Pisces);
    QVERIFY(click(kReading, "cmdPrint"));
    auto *rtb = in<QTextBrowser>(kReport, "RTB");
    QVERIFY(rtb);
    // The report line for the name ends right after "Name :- ", with nothing between it and the
    // blank line.
    QVERIFY(rtb->toPlainText().contains("\n\nName :- \n\nDate Of Birth :- February/29/2000\n\n"));
}

void TstFlower::wholeRoad()
{
    // 5 March falls in Pisces. While the reading shows, both the input window and the launcher's
    // panel are hidden.
    QWidget *reading = makeReading("mary ann", "5", "March", "1980");
    QVERIFY(reading);
    QVERIFY(!visibleWindow(kInput));
    QVERIFY(!m_launcher->isPanelVisible());
    checkReadingOf(SunSign::Pisces);

    // Print opens the report, modal over the reading.
    QVERIFY(click(kReading, "cmdPrint"));
    QWidget *report = visibleWindow(kReport);
    QVERIFY(report);
    QCOMPARE(report->windowModality(), Qt::ApplicationModal);
    auto *rtb = report->findChild<QTextBrowser *>("RTB");
    const QString reportText = rtb->toPlainText();
    const flower::FlowerProfile &pisces = flower::flowerProfile(SunSign::Pisces);
    // The report has the site line, then each field as "Caption :- value" with blank lines
    // between. The date is written Month/day/year without zero padding, and the report ends with
    // the site line and one line feed.
    QCOMPARE(reportText, "Report Generated By " + kSite + "\n\nName :- MARY ANN\n\n" +
                             "Date Of Birth :- March/5/1980\n\nSun Sign :- Pisces\n\n" +
                             "Positive Traits :- " + fromUtf8(pisces.positiveTraits) + "\n\n" +
                             "Negative Traits :- " + fromUtf8(pisces.negativeTraits) + "\n\n" +
                             "Lucky Flower :- Jonquil, Daffodils\n\n" +
                             "Lucky Plants :- Willow, Fig, Trees growing near Water\n\n" +
                             "About Your Flower Plant Plants :- " +
                             fromUtf8(pisces.flowerPlantText) + "\n\nReport Generated By " + kSite +
                             "\n");
    int printed = 0;
    // Counts every print job. The lambda returns true only when the job prints the report's whole
    // document with no selection, so a print of anything else is caught.
    m_platform.printer = [&](const PrintJob &job) {
        ++printed;
        return job.whole == rtb->document() && !job.selection;
    };
    QVERIFY(click(kReport, "cmdPrint"));
    QCOMPARE(printed, 1);

    // Save writes the four disguised lines.
    const QString saved = m_dir->filePath("maryann.flo");
    // The save answer is queued before the click because the fake answers the save dialog from
    // this queue.
    m_platform.saveAnswers.enqueue(saved);
    QVERIFY(click(kReport, "cmdSave"));
    // Exactly one dialog is recorded. Its title and filter differ from the window title, and its
    // default suffix must be "flo" without a dot.
    QCOMPARE(m_platform.dialogs.size(), 1);
    QCOMPARE(m_platform.dialogs[0].kind, QStringLiteral("save"));
    QCOMPARE(m_platform.dialogs[0].options.title, QStringLiteral("QJ Free Flower Astrology"));
    QCOMPARE(m_platform.dialogs[0].options.filter,
             QStringLiteral("QJ Free Flower Astrology (*.flo)"));
    QCOMPARE(m_platform.dialogs[0].options.defaultSuffix, QStringLiteral("flo"));
    // The bytes must match exactly, including the CR LF line endings.
    QCOMPARE(readAll(saved), kMaryAnnFile);

    // Closing the report returns to the same reading.
    report->close();
    settle();
    QVERIFY(visibleWindow(kReading));
    checkReadingOf(SunSign::Pisces);

    // Back shows the entries as they were, the launcher's panel still hidden.
    QVERIFY(click(kReading, "cmdBack"));
    settle();
    QVERIFY(!loadedWindow(kReading));
    QWidget *input = visibleWindow(kInput);
    QVERIFY(input);
    QVERIFY(!m_launcher->isPanelVisible());
    // The name comes back upper-cased as typed, and each combo keeps its pick.
    QCOMPARE(textOf(input, "txtName"), QStringLiteral("MARY ANN"));
    QCOMPARE(textOf(input, "cboDate"), QStringLiteral("5"));
    QCOMPARE(textOf(input, "cboMonth"), QStringLiteral("March"));
    QCOMPARE(textOf(input, "cboYear"), QStringLiteral("1980"));

    // A second reading for another sign replaces every field and the picture.
    QVERIFY(makeReading("leo", "10", "August", "1990"));
    checkReadingOf(SunSign::Leo);
    QVERIFY(click(kReading, "cmdPrint"));
    QVERIFY(in<QTextBrowser>(kReport, "RTB")
                ->toPlainText()
                .contains("Name :- LEO\n\nDate Of Birth :- August/10/1990\n\nSun Sign :- Leo\n\n"));
    // RTB's window is the report, so closing it returns to the reading.
    in<QWidget>(kReport, "RTB")->window()->close();
    settle();

    // Exit closes the reading and brings the panel back.
    QVERIFY(click(kReading, "cmdExit"));
    settle();
    QVERIFY(!loadedWindow(kReading));
    QVERIFY(m_launcher->isPanelVisible());

    // Opening the saved file in a fresh input window makes the same report.
    input = openFlower();
    QVERIFY(input);
    m_platform.openAnswers.enqueue(saved);
    QVERIFY(click(kInput, "cmdOpen"));
    // last() is used because the earlier save dialog is still in the record.
    QCOMPARE(m_platform.dialogs.last().kind, QStringLiteral("open"));
    QCOMPARE(m_platform.dialogs.last().options.title, QStringLiteral("Select the source file"));
    QCOMPARE(m_platform.dialogs.last().options.filter,
             QStringLiteral("QJ Free Flower Astrology (*.flo)"));
    QCOMPARE(m_platform.dialogs.last().options.defaultSuffix, QStringLiteral("flo"));
    QVERIFY(visibleWindow(kReading));
    // Opening a saved file goes straight to the reading and hides the input window.
    QVERIFY(!input->isVisible());
    checkReadingOf(SunSign::Pisces);
    QVERIFY(click(kReading, "cmdPrint"));
    // The rebuilt report must equal the first one character for character, so the file must carry
    // the name and date completely.
    QCOMPARE(in<QTextBrowser>(kReport, "RTB")->toPlainText(), reportText);
}

void TstFlower::linksOpenTheHomePage()
{
    QVERIFY(makeReading("ann", "1", "June", "1990"));
    QWidget *reading = visibleWindow(kReading);
    // Clicks are only delivered once the window is exposed on screen.
    QVERIFY(QTest::qWaitForWindowExposed(reading));
    QTest::mouseClick(in<QWidget>(kReading, "Label7"), Qt::LeftButton);
    QTest::mouseClick(in<QWidget>(kReading, "Picture4"), Qt::LeftButton);
    // Decorations are only pictures.
    QTest::mouseClick(in<QWidget>(kReading, "Picture1"), Qt::LeftButton);
    const QUrl home = sitePageUrl(SitePage::Home);
    // Only Label7 and Picture4 open a URL, each the home page; the click on Picture1 adds nothing,
    // so the list has two entries.
    QCOMPARE(m_platform.openedUrls, (QList<QUrl>{home, home}));
}

void TstFlower::openRefusesOtherNames_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow(".txt") << "reading.txt";
    // Upper case ".FLO" is refused, so the extension match is case-sensitive.
    QTest::newRow("upper-case .FLO") << "READING.FLO";
    QTest::newRow("another tool's") << "reading.hel";
}

void TstFlower::openRefusesOtherNames()
{
    QFETCH(QString, fileName);
    // The content is a good saved reading: only the name is wrong.
    const QString path = m_dir->filePath(fileName);
    // The file body is a valid saved reading, so a refusal can only come from the name.
    QVERIFY(writeBytes(path, kMaryAnnFile));
    QWidget *input = openFlower();
    // Entries are typed first so the test can show that a refused file leaves them untouched.
    QVERIFY(enterBirth(input, "ann", "2", "July", "1990"));
    m_platform.openAnswers.enqueue(path);
    QVERIFY(trigger(input, "mnuOpen"));
    QCOMPARE(m_platform.takeMessage(), critical("Please Check The File."));
    QVERIFY(input->isVisible());
    QVERIFY(!loadedWindow(kReading));
    QCOMPARE(textOf(input, "txtName"), QStringLiteral("ANN"));
    QCOMPARE(textOf(input, "cboMonth"), QStringLiteral("July"));

    // A cancelled dialog does nothing at all.
    m_platform.openAnswers.enqueue(QString());
    QVERIFY(click(kInput, "cmdOpen"));
    QVERIFY(input->isVisible());
    QVERIFY(!loadedWindow(kReading));
}

void TstFlower::openedReadingShowsTheStoredDate()
{
    const QString path = m_dir->filePath("bearer.flo");
    // The file is built by encodeSavedReading with the NameDayMonthYear layout rather than by the
    // tool's Save, so the opener is checked against the encoder directly.
    QVERIFY(writeBytes(
        path, encodeSavedReading({"ANN", 1975, "January", 20}, SavedLayout::NameDayMonthYear)));
    QWidget *input = openFlower();
    m_platform.openAnswers.enqueue(path);
    QVERIFY(click(kInput, "cmdOpen"));
    QVERIFY(visibleWindow(kReading));
    // 20 January falls in Aquarius, and the picture must be the one named in the next check.
    checkReadingOf(SunSign::Aquarius);
    QCOMPARE(in<PictureBox>(kReading, "picFlower")->picture(),
             QStringLiteral(":/orbelle/pictures/flowers/07-orchid.svg"));
    QVERIFY(click(kReading, "cmdPrint"));
    QVERIFY(in<QTextBrowser>(kReport, "RTB")
                ->toPlainText()
                .contains("Date Of Birth :- January/20/1975\n\nSun Sign :- Aquarius\n\n"));
    QVERIFY(input);
}

QTEST_MAIN(TstFlower)
void TstFlower::pictureBoxDrawsItsPictureCentred_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("drawn");
    // Flower and sign pictures both draw. A path with nothing behind it, and the path of the signs
    // folder itself, both draw nothing.
    QTest::newRow("flower") << flower::flowerPicturePath(6) << true;
    QTest::newRow("sign") << signPicturePath(5) << true;
    QTest::newRow("no such picture") << QStringLiteral(":/orbelle/pictures/none.svg") << false;
    QTest::newRow("not a picture") << QStringLiteral(":/orbelle/pictures/signs") << false;
}

// A picture box wider than its square picture: the picture fills the height,
// centred, and leaves the sides bare; a path that holds no picture draws nothing.
void TstFlower::pictureBoxDrawsItsPictureCentred()
{
    QFETCH(QString, path);
    QFETCH(bool, drawn);
    // Each grab builds a fresh 300 by 100 box, so nothing but the path differs between the two
    // images.
    const auto grabbed = [](const QString &picture) {
        PictureBox box("picTest");
        box.setPicture(picture, QStringLiteral("test"));
        box.resize(300, 100);
        return box.grab().toImage();
    };
    // An empty path gives the baseline image that every changed pixel is counted against.
    const QImage bare = grabbed(QString());
    const QImage shown = grabbed(path);
    QCOMPARE(shown.size(), bare.size());
    // Counts the pixels, over all rows and within columns [left, right), that differ from the
    // baseline.
    const auto changedIn = [&](int left, int right) {
        int changed = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = left; x < right; ++x)
                changed += shown.pixel(x, y) != bare.pixel(x, y);
        }
        return changed;
    };
    // A square picture scaled to the 100-pixel height takes columns 100 to 199 when centred in
    // 300, so both 100-column strips at the sides stay untouched.
    QCOMPARE(changedIn(0, 100), 0);
    QCOMPARE(changedIn(200, 300), 0);
    if (drawn)
        QVERIFY2(changedIn(100, 200) > 100 * 100 / 10, qPrintable(path));
    else
        QCOMPARE(changedIn(100, 200), 0);
}

// A picture drawn once is drawn again from what was kept, the same, but only
// for the same picture at the same size.
void TstFlower::pictureBoxDrawsAgainWhatItDrewOnce()
{
    const auto grabbed = [](const QString &picture, const QSize &size) {
        PictureBox box("picTest");
        box.setPicture(picture, QStringLiteral("test"));
        box.resize(size);
        return box.grab().toImage();
    };
    const QString aries = signPicturePath(1);
    const QString taurus = signPicturePath(2);
    // Emptying the pixmap cache makes the first grab draw from the file; the second grab must then
    // give the same image.
    QPixmapCache::clear();
    const QImage first = grabbed(aries, {120, 120});
    QCOMPARE(grabbed(aries, {120, 120}), first);
    // Another picture at that size, and the same picture at another size,
    // each against its own drawing from nothing kept.
    QPixmapCache::clear();
    const QImage other = grabbed(taurus, {120, 120});
    const QImage wide = grabbed(aries, {240, 120});
    // After this clear, the 120 by 120 Aries grab fills the cache first. If the cache key ignored
    // the path, the Taurus grab would return Aries; if it ignored the size, the wide grab would.
    QPixmapCache::clear();
    QCOMPARE(grabbed(aries, {120, 120}), first);
    QCOMPARE(grabbed(taurus, {120, 120}), other);
    QCOMPARE(grabbed(aries, {240, 120}), wide);
    // Taurus must differ from Aries, or the comparison against the cache key would prove nothing.
    QVERIFY(other != first);
}

#include "tst_flower.moc"
