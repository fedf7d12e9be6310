/*
 * Drives the launcher through two planet-sign tools, each described by one Tool value. Clicking
 * the launcher button with the tool's number opens its input window; entering a birth and clicking
 * cmdNext shows its reading window. init starts a fresh launcher before each test function and
 * cleanup finishes it, so no window or saved state carries over from one test to the next. The
 * open and read helpers carry every test to the window it checks. The tests cover the year lists,
 * signs at the edges of each table, Back and Exit, the separate last sign kept for each tool, a
 * caption that opens a link, and the text of window titles and menus.
 */
#include "app/launcherwindow.h"
#include "shell/suitestate.h"
#include "support/fakeplatform.h"
#include "support/guitest.h"
#include "support/launcherfixture.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <memory>

using namespace orbelle;
using namespace orbelle::test;

namespace {

// button is the number at the end of the launcher's cmdSelectOption_ name; input, reading and
// signLabel are object names; firstYear and lastYear are the first and last entries of the year
// list, as text.
struct Tool {
    int button;
    QString input, reading, signLabel, firstYear, lastYear;
};

// The power sign tool covers 1900 to 2022 and the healing sign tool 1930 to 2010; the first and
// last rows of readingShowsTheSignOfTheDate_data use these same ends.
const Tool kPowerSign{
    5, "frmZodiacPowerSignMain", "frmZodiacPowerSignDisplay", "lblPowerSign", "1900", "2022"};
const Tool kHealingSign{
    6, "frmZodiacHealingSignMain", "frmZodiacHealingSignDisplay", "lblHealingSign", "1930", "2010"};

} // namespace

// Tool has to be a registered metatype before QTest::addColumn<Tool> and QFETCH can carry it.
Q_DECLARE_METATYPE(Tool)

class TstPlanetSign : public QObject, private LauncherFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void yearListsCoverTheTables_data();
    void yearListsCoverTheTables();
    void readingShowsTheSignOfTheDate_data();
    void readingShowsTheSignOfTheDate();
    void backKeepsTheEntriesAndASecondReadingRefills_data();
    void backKeepsTheEntriesAndASecondReadingRefills();
    void theTwoToolsKeepTheirResultsApart();
    void healingDateCaptionOpensTheFullBrandingOffer();
    void windowsCarryTheirCaptionsAndMenus();

private:
    QWidget *open(const Tool &tool);
    QWidget *read(const Tool &tool, const QString &day, const QString &month, const QString &year);
};

void TstPlanetSign::init()
{
    startLauncher();
}

void TstPlanetSign::cleanup()
{
    finishLauncher();
}

// Clicks the launcher button named from tool.button (5 gives cmdSelectOption_5) and returns the
// input window that is visible after settle, or nullptr when there is none.
QWidget *TstPlanetSign::open(const Tool &tool)
{
    // Power Sign's entry is hidden in this edition; clicking it still selects.
    m_launcher->findChild<QPushButton *>(QStringLiteral("cmdSelectOption_%1").arg(tool.button))
        ->click();
    settle();
    return visibleWindow(tool.input);
}

// Reuses an input window that is already visible, as it is after Back, and opens one only when
// there is none. Returns nullptr when no input window appears or the birth cannot be entered;
// otherwise it clicks cmdNext and returns the visible reading window.
QWidget *TstPlanetSign::read(const Tool &tool, const QString &day, const QString &month,
                             const QString &year)
{
    QWidget *input = visibleWindow(tool.input);
    if (!input)
        input = open(tool);
    if (!input || !enterBirth(input, "ann", day, month, year))
        return nullptr;
    QTest::mouseClick(input->findChild<QPushButton *>("cmdNext"), Qt::LeftButton);
    return visibleWindow(tool.reading);
}

// Each test function that takes these rows runs once for each of the two tools;
// backKeepsTheEntriesAndASecondReadingRefills_data reuses these rows.
void TstPlanetSign::yearListsCoverTheTables_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::newRow("power sign") << kPowerSign;
    QTest::newRow("healing sign") << kHealingSign;
}

// The year list has to run from the tool's first year to its last year, and a freshly opened
// window shows day 1, January and the first year.
void TstPlanetSign::yearListsCoverTheTables()
{
    QFETCH(Tool, tool);
    QWidget *input = open(tool);
    QVERIFY(input);
    auto *years = input->findChild<QComboBox *>("cboYear");
    QCOMPARE(years->itemText(0), tool.firstYear);
    QCOMPARE(years->itemText(years->count() - 1), tool.lastYear);
    QCOMPARE(years->currentText(), tool.firstYear);
    QCOMPARE(textOf(input, "cboDate"), QStringLiteral("1"));
    QCOMPARE(textOf(input, "cboMonth"), QStringLiteral("January"));
    // Neither tool runs the update reminder on load.
    QVERIFY(m_platform.settings.isEmpty());
}

// The rows sit at the edges of each table. For example, 10 September 1912 is still Gemini and 11
// September 1912 is already Cancer, and the first and last day of each tool's range are also
// checked.
void TstPlanetSign::readingShowsTheSignOfTheDate_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("sign");
    QTest::newRow("Pluto, first day") << kPowerSign << "1"
                                      << "January"
                                      << "1900"
                                      << "Gemini";
    QTest::newRow("Pluto, last day of Gemini") << kPowerSign << "10"
                                               << "September"
                                               << "1912"
                                               << "Gemini";
    QTest::newRow("Pluto, first day of Cancer") << kPowerSign << "11"
                                                << "September"
                                                << "1912"
                                                << "Cancer";
    QTest::newRow("Pluto, 1985") << kPowerSign << "15"
                                 << "June"
                                 << "1985"
                                 << "Scorpio";
    QTest::newRow("Pluto, last day") << kPowerSign << "31"
                                     << "December"
                                     << "2022"
                                     << "Capricorn";
    QTest::newRow("Chiron, first day") << kHealingSign << "1"
                                       << "January"
                                       << "1930"
                                       << "Taurus";
    QTest::newRow("Chiron, into Pisces") << kHealingSign << "11"
                                         << "April"
                                         << "2010"
                                         << "Pisces";
    QTest::newRow("Chiron, last day") << kHealingSign << "31"
                                      << "December"
                                      << "2010"
                                      << "Aquarius";
}

// After a reading is shown, both the input window and the launcher panel are hidden. The
// description only has to reach 150 characters, so its exact wording is not checked.
void TstPlanetSign::readingShowsTheSignOfTheDate()
{
    QFETCH(Tool, tool);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, sign);
    QWidget *reading = read(tool, day, month, year);
    QVERIFY(reading);
    QVERIFY(!visibleWindow(tool.input));
    QVERIFY(!m_launcher->isPanelVisible());
    QCOMPARE(textOf(reading, tool.signLabel), sign);
    QVERIFY(textOf(reading, "lblSignDesc").size() >= 150);
}

void TstPlanetSign::backKeepsTheEntriesAndASecondReadingRefills_data()
{
    yearListsCoverTheTables_data();
}

// The first reading is for 15 June 1985, and Back has to show the input window again with the same
// entries. The name comes back as "ANN" although read typed "ann". The reading window has to be
// unloaded, not just hidden.
void TstPlanetSign::backKeepsTheEntriesAndASecondReadingRefills()
{
    QFETCH(Tool, tool);
    QWidget *reading = read(tool, "15", "June", "1985");
    QVERIFY(reading);
    const QString firstSign = textOf(reading, tool.signLabel);
    const QString firstText = textOf(reading, "lblSignDesc");

    QVERIFY(trigger(reading, "mnuFileBack"));
    settle();
    QWidget *input = visibleWindow(tool.input);
    QVERIFY(input);
    QVERIFY(!loadedWindow(tool.reading));
    QVERIFY(!m_launcher->isPanelVisible());
    QCOMPARE(textOf(input, "txtName"), QStringLiteral("ANN"));
    QCOMPARE(textOf(input, "cboYear"), QStringLiteral("1985"));

    // Only the year changes, from 1985 to 1940, so a different sign and a different description
    // show that the second reading was worked out again and not left over from the first.
    QVERIFY(pick(input->findChild<QComboBox *>("cboYear"), "1940"));
    QTest::mouseClick(input->findChild<QPushButton *>("cmdNext"), Qt::LeftButton);
    reading = visibleWindow(tool.reading);
    QVERIFY(reading);
    QVERIFY(textOf(reading, tool.signLabel) != firstSign);
    QVERIFY(textOf(reading, "lblSignDesc") != firstText);

    // Exit from the reading returns to the launcher panel and leaves no input window visible.
    QTest::mouseClick(reading->findChild<QPushButton *>("cmdExit"), Qt::LeftButton);
    settle();
    QVERIFY(m_launcher->isPanelVisible());
    QVERIFY(!visibleWindow(tool.input));
}

// The power sign reading stays open while the healing input is opened and read. SuiteState still
// has to hold Scorpio for the power sign tool and Taurus for the healing sign tool, so the second
// reading does not overwrite the first.
void TstPlanetSign::theTwoToolsKeepTheirResultsApart()
{
    QWidget *power = read(kPowerSign, "15", "June", "1985");
    QVERIFY(power);
    QCOMPARE(textOf(power, "lblPowerSign"), QStringLiteral("Scorpio"));
    QWidget *healing = read(kHealingSign, "1", "January", "1930");
    QVERIFY(healing);
    const SuiteState &state = m_launcher->toolContext().state;
    QCOMPARE(state.lastSign(ToolId::PowerSign), std::optional(SunSign::Scorpio));
    QCOMPARE(state.lastSign(ToolId::HealingSign), std::optional(SunSign::Taurus));
}

// Clicking Label2 in the healing input window has to open exactly one URL through the platform,
// while the same click in the power sign window opens none.
void TstPlanetSign::healingDateCaptionOpensTheFullBrandingOffer()
{
    QWidget *input = open(kHealingSign);
    QTest::mouseClick(input->findChild<QLabel *>("Label2"), Qt::LeftButton);
    QCOMPARE(m_platform.openedUrls,
             QList<QUrl>{QUrl("https://help.quillory.example/fully-branded.html")});

    // The power sign window's caption is only a caption.
    m_platform.openedUrls.clear();
    input = open(kPowerSign);
    QTest::mouseClick(input->findChild<QLabel *>("Label2"), Qt::LeftButton);
    QVERIFY(m_platform.openedUrls.isEmpty());
}

// The two windows of one tool set their menus apart: the input window's mnuUpdate reads "Check for
// Software &Update" and the reading window's reads "&Check for Software Update", with the mnemonic
// on a different word.
void TstPlanetSign::windowsCarryTheirCaptionsAndMenus()
{
    QWidget *input = open(kPowerSign);
    QCOMPARE(input->windowTitle(), QStringLiteral("QJ Zodiac Power Sign"));
    QCOMPARE(textOf(input, "cmdNext"), QStringLiteral("Find My Zodiac &Power Sign"));
    QCOMPARE(textOf(input, "mnuFindPowerSign"), QStringLiteral("Find My Zodiac &Power Sign"));
    QCOMPARE(textOf(input, "mnuUpdate"), QStringLiteral("Check for Software &Update"));
    QVERIFY(!input->findChild<QAction *>("mnuMakeMoneyOnline")->isEnabled());
    QVERIFY(
        textOf(input, "Label3").startsWith("QJ Zodiac Power Sign describes your characteristics"));

    // The power sign input window is still visible from open(), so read fills it in without
    // clicking the launcher again.
    QWidget *reading = read(kPowerSign, "1", "January", "1900");
    QCOMPARE(textOf(reading, "Label12"), QStringLiteral("Pluto in your Chart is Placed in"));
    QCOMPARE(textOf(reading, "Label13"), QStringLiteral("Pluto is known as the Planet of Power"));
    QCOMPARE(textOf(reading, "mnuUpdate"), QStringLiteral("&Check for Software Update"));
    QVERIFY(reading->findChild<QAction *>("mnuFileSep1"));

    input = open(kHealingSign);
    QCOMPARE(input->windowTitle(), QStringLiteral("QJ Zodiac Healing Sign"));
    QVERIFY(input->findChild<QAction *>("mnuFindHealingSign"));
    reading = read(kHealingSign, "1", "January", "1930");
    QCOMPARE(textOf(reading, "Label5"), QStringLiteral("Your Chiron is Placed in"));
    QCOMPARE(textOf(reading, "Label4"), QStringLiteral("Chiron is known as the Healing Planet"));
    // Closing the reading window directly, not through cmdExit, also has to bring back the
    // launcher panel.
    reading->close();
    settle();
    QVERIFY(m_launcher->isPanelVisible());
}

QTEST_MAIN(TstPlanetSign)
#include "tst_planetsign.moc"
