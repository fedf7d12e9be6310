/*
 * Drives the Yoga tool through its three windows inside a test launcher: the input window
 * (kInput), the reading window (kReading) that opens once a birth date is entered and the next
 * button is clicked, and the report window (kReport) opened from the reading's print action. init
 * starts a new launcher before every test function and every data row, and cleanup finishes it, so
 * windows, recorded dialogs and queued answers never carry over. Widgets are found by object name
 * through the fixture's helpers (in, label, textOf, click, trigger), so those names must match the
 * tool's forms exactly. m_platform records opened URLs, dialogs, messages and print jobs, and it
 * hands out the queued file and yes/no answers that the tool's dialogs consume.
 */
#include "app/launcherwindow.h"
#include "app/toolcatalog.h"
#include "core/savedreadingfile.h"
#include "core/scramble.h"
#include "shell/picturebox.h"
#include "shell/siteaddresses.h"
#include "support/fakeplatform.h"
#include "support/files.h"
#include "support/guitest.h"
#include "support/launcherfixture.h"
#include "tools/yoga/content.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <memory>

using namespace orbelle;
using namespace orbelle::test;

namespace {

// Object names of the input, reading and report windows, passed to visibleWindow, loadedWindow and
// in to find each window and the widgets inside it.
const QString kInput = QStringLiteral("frmZodiacYogaMain");
const QString kReading = QStringLiteral("frmZodiacYogaDisplay");
const QString kReport = QStringLiteral("frmZodiacYogaSave");

// Builds the record that m_platform keeps for a critical message box with this text, so a test can
// compare it with takeMessage().
RecordedMessage critical(const QString &text)
{
    return {QStringLiteral("message"), MessageIcon::Critical, text};
}

// Turns catalogue text written with CRLF line ends into LF only, the form the procedure and
// benefit boxes are expected to hold; for example "a\r\nb" becomes "a\nb".
QString lines(const char *crlfText)
{
    return QString::fromUtf8(crlfText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Object names of the sign frames, one per entry of kAllSigns and in that order, each made of
// "fra" plus the sign's name, as in fraLeo.
QStringList signFrameNames()
{
    QStringList names;
    for (SunSign sign : kAllSigns)
        names << QStringLiteral("fra") + signName(sign);
    return names;
}

} // namespace

// LauncherFixture is inherited privately and supplies m_launcher, m_platform, m_dir and the window
// and widget helpers used throughout.
class TstYoga : public QObject, private LauncherFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void inputWindowAsDesigned();
    void readingShowsOnlyTheSignsFrame_data();
    void readingShowsOnlyTheSignsFrame();
    void wholeRoad();
    void hoverUnderlinesUntilAFrameOrTheTabClearsIt();
    void asanaLabelsWorkFromTheKeyboard();
    void besideAnAsanaNameIsTheFramesBackground();
    void reportVisitLineNamesTheSite();
    void dietTextsSideBySideAboveTheConstitution();
    void healthFileRenamedZoyOpensAsAYogaReading();
    void openRefusesOtherFiles_data();
    void openRefusesOtherFiles();
    void reminderRunsWhenTheInputWindowLoads();

private:
    QWidget *openYoga();
    QWidget *makeReading(const QString &name, const QString &day, const QString &month,
                         const QString &year);
    // Looks up a label by object name inside the reading window.
    QLabel *label(const QString &name) { return in<QLabel>(kReading, name); }
    QString boxText(const char *name)
    {
        // Reads a text box in the reading window by object name through textOf, so tests can
        // compare whole texts.
        return textOf(loadedWindow(kReading), QLatin1String(name));
    }
    void showTab(QTabWidget *tabs, int index)
    {
        QTabBar *bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
        QCOMPARE(tabs->currentIndex(), index);
    }
};

void TstYoga::init()
{
    // Runs before each test function and before each data row, so every case begins with a fresh
    // launcher and empty platform records.
    startLauncher(LauncherStart{true});
}

void TstYoga::cleanup()
{
    finishLauncher();
}

// Opens the Yoga tool from the launcher and returns its input window, or null when openTool gives
// none.
QWidget *TstYoga::openYoga()
{
    return openTool(ToolId::Yoga);
}

// Opens the input window, fills the birth entries and clicks the next button, then returns the
// shown reading window. It returns null without clicking anything if the tool did not open or
// enterBirth failed.
QWidget *TstYoga::makeReading(const QString &name, const QString &day, const QString &month,
                              const QString &year)
{
    QWidget *input = openYoga();
    if (!input || !enterBirth(input, name, day, month, year))
        return nullptr;
    QTest::mouseClick(input->findChild<QPushButton *>("cmdNext"), Qt::LeftButton);
    return visibleWindow(kReading);
}

void TstYoga::inputWindowAsDesigned()
{
    QWidget *input = openYoga();
    QVERIFY(input);
    QCOMPARE(input->windowTitle(), QStringLiteral("QJ Zodiac Yoga"));
    // Opening a tool hides the launcher's option panel.
    QVERIFY(!m_launcher->isPanelVisible());
    QCOMPARE(textOf(input, "Label8"),
             QStringLiteral("Please Note: If you are suffering from health ailments, kindly "
                            "consult your doctor before doing the yoga exercises."));
    QCOMPARE(textOf(input, "cmdNext"), QStringLiteral("Get Suitable &Yogas For My Zodiac"));
    QCOMPARE(textOf(input, "cmdOpen"),
             QStringLiteral("Click Here To Open Previously Saved Zodiac Yoga Reading"));
    QCOMPARE(textOf(input, "mnuOpenPreviouslySavedSunSignYoga"),
             QStringLiteral("Open Previously Saved Zodiac Yoga Reading"));
    QCOMPARE(textOf(input, "mnuUpdate"), QStringLiteral("Check for Software &Update"));
    // The mkmoney menu action exists but is disabled.
    QVERIFY(!input->findChild<QAction *>("mkmoney")->isEnabled());
    // Pins the year list: if it holds one entry per year counting upward, an item 150 of 2050
    // means the list starts at 1900.
    QCOMPARE(input->findChild<QComboBox *>("cboYear")->itemText(150), QStringLiteral("2050"));

    // The menu entry is the reading button.
    QVERIFY(enterBirth(input, "ann", "19", "February", "1990"));
    QVERIFY(trigger(input, "mnuGetSuitableYogas"));
    QVERIFY(visibleWindow(kReading));
    // 19 February gives Pisces.
    QCOMPARE(label("lblSunSign")->text(), QStringLiteral("Pisces"));

    // Closing the input window by its Exit brings the option panel back.
    input->findChild<QPushButton *>("cmdExit")->click();
    // Lets the close work through the event loop before the test ends.
    settle();
}

void TstYoga::readingShowsOnlyTheSignsFrame_data()
{
    // Each row gives a birth day and month, the sign they must yield, and that sign frame's asana
    // labels in child order. The 19 and 20 January rows sit on either side of the
    // Capricorn–Aquarius boundary.
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QStringList>("asanas");
    QTest::newRow("Gemini") << "21"
                            << "May"
                            << "Gemini"
                            << QStringList{"Padmasana", "Makarasana", "Dhanurasana", "Sarvangasana",
                                           "Savasana"};
    QTest::newRow("Capricorn, 19 January")
        << "19"
        << "January"
        << "Capricorn"
        << QStringList{"Sarvangasana", "Dhanurasana", "Paschimottasana", "Bhujangasana",
                       "Simhasana",    "Padmasana",   "Savasana"};
    QTest::newRow("Aquarius, 20 January")
        << "20"
        << "January"
        << "Aquarius" << QStringList{"Sarvangasana", "Dhanurasana", "Paschimottasana",
                                     "Bhujangasana", "Padmasana",   "Savasana"};
}

void TstYoga::readingShowsOnlyTheSignsFrame()
{
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, sign);
    QFETCH(QStringList, asanas);
    QWidget *reading = makeReading("ann", day, month, "1990");
    QVERIFY(reading);
    auto *outer = reading->findChild<QTabWidget *>("SSTab1");
    // Tab 2 of the outer tab widget is Yoga Asanas, where the sign frames live.
    showTab(outer, 2);
    // Exactly one sign frame may be visible: the one named "fra" plus the expected sign.
    for (const QString &frameName : signFrameNames()) {
        auto *frame = in<QGroupBox>(kReading, frameName);
        QVERIFY2(frame, qPrintable(frameName));
        QCOMPARE(frame->isVisible(), frameName == "fra" + sign);
    }
    auto *frame = in<QGroupBox>(kReading, "fra" + sign);
    QCOMPARE(frame->title(), "Recommended Yoga Asanas For " + sign);
    QStringList shown;
    // Every label in the frame is an asana link, bold and with a hand cursor, and findChildren
    // order must match the expected list.
    for (QLabel *l : frame->findChildren<QLabel *>()) {
        QVERIFY(l->font().bold());
        QCOMPARE(l->cursor().shape(), Qt::PointingHandCursor);
        shown << l->text();
    }
    QCOMPARE(shown, asanas);
    // The procedure panel stays hidden until an asana is clicked.
    QVERIFY(!in<QWidget>(kReading, "fraYogaProcedure")->isVisible());
}

void TstYoga::wholeRoad()
{
    // 10 August 1975 falls in Leo, and the rest of the test checks Leo's profile, health and asana
    // texts.
    QWidget *reading = makeReading("john", "10", "August", "1975");
    QVERIFY(reading);
    // The input window hides while the reading is shown.
    QVERIFY(!visibleWindow(kInput));
    QVERIFY(!m_launcher->isPanelVisible());
    QCOMPARE(reading->windowTitle(), QStringLiteral("QJ Zodiac Yoga"));

    // The sign profile on the first tab, which is the one shown.
    auto *outer = reading->findChild<QTabWidget *>("SSTab1");
    QCOMPARE(outer->currentIndex(), 0);
    QCOMPARE(outer->tabText(0), QStringLiteral("Sun Sign Characteristics"));
    QCOMPARE(outer->tabText(1), QStringLiteral("Health Ailments"));
    QCOMPARE(outer->tabText(2), QStringLiteral("Yoga Asanas"));
    // Label texts of the Leo profile; Label31 and Label19 are captions rather than data.
    const std::pair<const char *, const char *> profile[] = {
        {"lblSunSign", "Leo"},
        {"lblSunSignElement", "Fire"},
        {"lblSunSignNumber", "8 and 9"},
        {"lblSunSignColor", "Gold"},
        {"lblSunSignDay", "Sunday"},
        {"lblSunSignCompatibility", "Aries and Sagittarius"},
        {"lblSunSignBirthStone", "Ruby"},
        {"lblSunSignQuality", "Fixed"},
        {"Label31", "Famous Personalities born under this sign"},
        {"Label19", "Lucky Color"},
    };
    for (const auto &[name, value] : profile)
        QCOMPARE(label(name)->text(), QString::fromLatin1(value));
    // At least five names, counted as four or more comma-space separators.
    QVERIFY(label("lblSunSignFamousPersonBorn")->text().count(QLatin1String(", ")) >= 4);
    // The "Lucky Color" caption is a co-branding link, as the design has it.
    QTest::mouseClick(label("Label19"), Qt::LeftButton);
    // The click must open exactly one URL, the co-branding page; clearing the list keeps later URL
    // checks apart.
    QCOMPARE(m_platform.openedUrls, QList<QUrl>{sitePageUrl(SitePage::CoBranding)});
    m_platform.openedUrls.clear();
    // The trait texts are checked by length alone.
    QVERIFY(boxText("txtSunSignPositiveTraits").size() >= 500);
    QVERIFY(boxText("txtSunSignNegativeTraits").size() >= 330);
    auto *signPicture = in<PictureBox>(kReading, "picSunSign");
    // signPicturePath takes the sign's position, 5 for Leo when Aries counts as 1; the sign's name
    // is carried as the picture's accessible name.
    QCOMPARE(signPicture->picture(), signPicturePath(5));
    QCOMPARE(signPicture->accessibleName(), QStringLiteral("Leo"));

    // The Health texts on the inner tabs, under Yoga's own names.
    showTab(outer, 1);
    // The inner tab widget sits on the Health Ailments tab and starts on its first page.
    auto *inner = reading->findChild<QTabWidget *>("ssTab");
    QCOMPARE(inner->currentIndex(), 0);
    QCOMPARE(inner->tabText(0), QStringLiteral("Sun Sign and Diet"));
    QCOMPARE(inner->tabText(1), QStringLiteral("Sun Sign and Fitness"));
    QCOMPARE(label("lblSunSignYourSunSign")->text(), QStringLiteral("Leo"));
    QCOMPARE(label("lblBodyPartBySunSign")->text(), QStringLiteral("Heart, Spine"));
    QCOMPARE(label("label")->text(), QStringLiteral("Body Part Ruled By Sun Sign"));
    QCOMPARE(label("Label9")->text(), QStringLiteral("Excess"));
    QCOMPARE(label("Label10")->text(), QStringLiteral("Low"));
    QCOMPARE(label("Label8")->text(), QStringLiteral("Remedy"));
    QCOMPARE(label("Label14")->text(), QStringLiteral("Items to be taken"));
    // The excess and low captions sit in their own frames, Frame4 and Frame6, which the layout
    // test also measures.
    QVERIFY(label("Label9")->parentWidget()->objectName() == QLatin1String("Frame4"));
    QVERIFY(label("Label10")->parentWidget()->objectName() == QLatin1String("Frame6"));
    // Leo's element is Fire, so the constitution type and its excess and low variants all read
    // Fire.
    for (const char *element :
         {"lblConstitutionType", "lblConstitutionTypeExcess", "lblConstitutionTypeLow"})
        QCOMPARE(label(element)->text(), QStringLiteral("Fire"));
    QCOMPARE(label("lblExcessRemedy")->text(),
             QStringLiteral("Chamomile, lemon balm, skull cap and valerian."));
    QVERIFY(!boxText("txtHealthProblems").isEmpty());
    showTab(inner, 1);
    QCOMPARE(label("Label2")->text(), QStringLiteral("Fitness Characteristics"));
    QCOMPARE(label("Label16")->text(), QStringLiteral("Fitness Advice"));
    QVERIFY(label("Label2")->parentWidget()->objectName() == QLatin1String("Frame8"));
    QVERIFY(label("lblAthletic")->parentWidget()->objectName() == QLatin1String("Frame9"));
    QCOMPARE(label("lblAthletic")->text(), QStringLiteral("Highly Athletic"));
    QCOMPARE(label("lblvariety")->text(), QStringLiteral("Moderate Variety"));
    QVERIFY(!boxText("txtSunSignDesc").isEmpty());

    // An asana from the Leo frame, and Back to that frame.
    showTab(outer, 2);
    QCOMPARE(label("Label37")->text(),
             QStringLiteral("Click on Asana to know its Procedure and Benefits"));
    const std::pair<const char *, const char *> openings[] = {
        {"Label33", "'Yoga' in Sanskrit means 'to unite'."},
        {"Label36", "Discipline and hard work should be the keynote of all the beginners of Yoga."},
        {"Label35", "Yoga has its roots in India"},
        {"Label34", "This is an age-old practice of meditation"},
    };
    // Only the opening of each yoga text is checked, with startsWith.
    for (const auto &[name, opening] : openings)
        QVERIFY2(label(name)->text().startsWith(QLatin1String(opening)), name);
    auto *leo = in<QWidget>(kReading, "fraLeo");
    auto *detail = in<QWidget>(kReading, "fraYogaProcedure");
    // Clicking an asana label swaps the sign frame for the procedure panel.
    QVERIFY(click(kReading, "lblBhujangaasaanaLeo"));
    QVERIFY(detail->isVisible());
    QVERIFY(!leo->isVisible());
    // Expected texts come from the asana catalogue; only the picture path and the two names are
    // written out here.
    const yoga::AsanaEntry &cobra = yoga::asanaEntry(yoga::AsanaId::Bhujangasana);
    auto *picture = in<PictureBox>(kReading, "picYoga");
    QCOMPARE(picture->picture(), QStringLiteral(":/orbelle/pictures/asanas/07-bhujangasana.svg"));
    QCOMPARE(picture->accessibleName(), QStringLiteral("Bhujangasana (Half- Cobra Pose)"));
    QCOMPARE(label("lblEnglishName")->text(), QStringLiteral("Half- Cobra Pose"));
    QCOMPARE(label("lblAsanaName")->text(), QStringLiteral("Bhujangasana"));
    QCOMPARE(boxText("txtYogaDefination"), QString::fromUtf8(cobra.definition));
    // Procedure and benefits are compared after CRLF becomes LF, definition and contradiction as
    // stored.
    QCOMPARE(boxText("txtProcedure"), lines(cobra.procedure));
    QCOMPARE(boxText("txtBenefits"), lines(cobra.benefits));
    QCOMPARE(boxText("txtContradiction"), QString::fromUtf8(cobra.contradiction));
    QVERIFY(click(kReading, "cmdYogaBack"));
    QVERIFY(leo->isVisible());
    QVERIFY(!detail->isVisible());
    // Back restores only the Leo frame; every other sign frame stays hidden.
    for (const QString &frameName : signFrameNames())
        QCOMPARE(in<QWidget>(kReading, frameName)->isVisible(), frameName == "fraLeo");

    // A second asana replaces everything the first one showed.
    QVERIFY(click(kReading, "lblNaukaasanaaLeo"));
    const yoga::AsanaEntry &boat = yoga::asanaEntry(yoga::AsanaId::Naukasana);
    // The same picture widget is reused; only its picture and accessible name change.
    QCOMPARE(picture->picture(), QStringLiteral(":/orbelle/pictures/asanas/10-naukasana.svg"));
    QCOMPARE(picture->accessibleName(), QStringLiteral("Naukasana (Boat Pose)"));
    QCOMPARE(label("lblEnglishName")->text(), QStringLiteral("Boat Pose"));
    QCOMPARE(label("lblAsanaName")->text(), QStringLiteral("Naukasana"));
    QCOMPARE(boxText("txtYogaDefination"), QString::fromUtf8(boat.definition));
    QCOMPARE(boxText("txtProcedure"), lines(boat.procedure));
    QCOMPARE(boxText("txtBenefits"), lines(boat.benefits));
    QCOMPARE(boxText("txtContradiction"), QString::fromUtf8(boat.contradiction));

    // Print opens the report modally; its asana sections come from the catalogue,
    // not from the detail panel that is still open.
    QVERIFY(trigger(reading, "mnuPrint"));
    QWidget *report = visibleWindow(kReport);
    QVERIFY(report);
    QCOMPARE(report->windowTitle(), QStringLiteral("QJ Zodiac Yoga"));
    // The report is application-modal, so the test drives it by clicks on kReport while the
    // reading stays loaded behind it.
    QCOMPARE(report->windowModality(), Qt::ApplicationModal);
    auto *rtb = report->findChild<QTextBrowser *>("RTB");
    const QString text = rtb->toPlainText();
    // The report begins with the site line, the name upper-cased, and the birth date written as
    // month/day/year.
    QVERIFY(text.startsWith("Report Generated By https://www.quillory.example\n\nName :- JOHN\n\n"
                            "Date Of Birth :- August/10/1975\n\nSun Sign Characteristics\n\n"
                            "Your Sun Sign :-Leo\n\n"));
    QVERIFY(text.contains(QLatin1String("Recommended yoga Asanas For Leo\n\nYoga Mudra :-\n\n")));
    // Asana headings in the report follow the label spelling, such as Bhujangaasaana, rather than
    // the detail panel's Bhujangasana.
    QVERIFY(text.contains(QLatin1String("\nBhujangaasaana :-\n\nEnglish Name :-Half- Cobra Pose")));
    int printed = 0;
    // The fake printer counts its calls and accepts a job only when it prints the whole report
    // document with no selection.
    m_platform.printer = [&](const PrintJob &job) {
        ++printed;
        return job.whole == rtb->document() && !job.selection;
    };
    QVERIFY(click(kReport, "cmdPrint"));
    QCOMPARE(printed, 1);

    // Save writes the four scrambled lines of the person.
    const QString saved = m_dir->filePath("john.zoy");
    // The next save dialog answers with this path.
    m_platform.saveAnswers.enqueue(saved);
    QVERIFY(click(kReport, "cmdSave"));
    QCOMPARE(m_platform.dialogs.last().options.title, QStringLiteral("QJ Free Zodiac Yoga"));
    QCOMPARE(m_platform.dialogs.last().options.filter,
             QStringLiteral("QJ Free Zodiac Yoga (*.zoy)"));
    QCOMPARE(m_platform.dialogs.last().options.defaultSuffix, QStringLiteral("zoy"));
    // The file must equal, byte for byte, encodeSavedReading of the upper-cased name, year, month
    // and day in the NameDayMonthYear layout.
    QCOMPARE(readAll(saved),
             encodeSavedReading({QStringLiteral("JOHN"), 1975, QStringLiteral("August"), 10},
                                SavedLayout::NameDayMonthYear));
    report->close();
    settle();
    QVERIFY(visibleWindow(kReading));

    // Back To Main Page: the entries as they were, the option panel still hidden.
    QVERIFY(trigger(reading, "mnuFileBack"));
    // Back unloads the reading and shows the input window again with the last entries, the name
    // now upper-case.
    settle();
    QVERIFY(!loadedWindow(kReading));
    QWidget *input = visibleWindow(kInput);
    QVERIFY(input);
    QVERIFY(!m_launcher->isPanelVisible());
    QCOMPARE(textOf(input, "txtName"), QStringLiteral("JOHN"));
    QCOMPARE(textOf(input, "cboDate"), QStringLiteral("10"));
    QCOMPARE(textOf(input, "cboMonth"), QStringLiteral("August"));
    QCOMPARE(textOf(input, "cboYear"), QStringLiteral("1975"));

    // Open the saved file over other entries: the same reading, in a fresh window.
    QVERIFY(enterBirth(input, "ann", "1", "January", "2000"));
    m_platform.openAnswers.enqueue(saved);
    QVERIFY(click(kInput, "cmdOpen"));
    QCOMPARE(m_platform.dialogs.last().options.title, QStringLiteral("Select the source file"));
    QCOMPARE(m_platform.dialogs.last().options.filter,
             QStringLiteral("QJ Free Zodiac Yoga (*.zoy)"));
    reading = visibleWindow(kReading);
    QVERIFY(reading);
    QCOMPARE(label("lblSunSign")->text(), QStringLiteral("Leo"));
    // Opening a file also writes its person back into the input entries.
    QCOMPARE(textOf(input, "txtName"), QStringLiteral("JOHN"));
    QCOMPARE(textOf(input, "cboDate"), QStringLiteral("10"));

    // Exit closes the reading and brings the option panel back.
    QVERIFY(click(kReading, "cmdExit"));
    settle();
    QVERIFY(!loadedWindow(kReading));
    // Exit from the reading closes the input window too.
    QVERIFY(!visibleWindow(kInput));
    QVERIFY(m_launcher->isPanelVisible());
}

void TstYoga::hoverUnderlinesUntilAFrameOrTheTabClearsIt()
{
    QWidget *reading = makeReading("ann", "25", "March", "1980"); // Aries
    QVERIFY(reading);
    showTab(reading->findChild<QTabWidget *>("SSTab1"), 2);
    QVERIFY(QTest::qWaitForWindowExposed(reading));
    auto *frame = in<QWidget>(kReading, "fraAries");
    auto *tab = in<QWidget>(kReading, "fraSelectYoga");
    QLabel *savasana = label("lblSavaasanaaAries");
    QLabel *makarasana = label("lblMakaraasanaaAries");
    // The mouse passing over a point: the move goes to the widget there and, as on
    // screen, on up through its parents until one takes it.
    const auto over = [](QWidget *widget, QPoint at) {
        // childAt gives the deepest child under the point; when there is none, the widget itself
        // receives the event.
        QWidget *target = widget->childAt(at) ? widget->childAt(at) : widget;
        const QPoint local = target->mapFrom(widget, at);
        QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(target->mapToGlobal(local)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // The event is sent directly, so no real cursor moves and the test needs no pointer over
        // the window.
        QApplication::sendEvent(target, &move);
    };
    // A point 6 pixels in from the frame's lower right corner, clear of the asana labels.
    const QPoint frameBackground(frame->width() - 6, frame->height() - 6);

    over(savasana, QPoint(5, 5));
    QVERIFY(savasana->font().underline());
    QVERIFY(!makarasana->font().underline());
    over(makarasana, QPoint(5, 5)); // one label to the next: both stay underlined
    QVERIFY(savasana->font().underline() && makarasana->font().underline());
    over(frame, frameBackground);
    QVERIFY(!savasana->font().underline() && !makarasana->font().underline());

    // Straight from the label onto the tab's background; hidden frames are cleared too.
    over(savasana, QPoint(5, 5));
    // A label on a hidden frame is underlined by hand, so the next check shows that leaving onto
    // the tab clears labels on every frame, not only the visible one.
    QLabel *hidden = label("lblGarudaasanaaPisces");
    QFont font = hidden->font();
    font.setUnderline(true);
    hidden->setFont(font);
    over(tab, QPoint(3, tab->height() - 3));
    QVERIFY(!savasana->font().underline());
    QVERIFY(!hidden->font().underline());
    // The texts about yoga lie on the tab's background too.
    over(savasana, QPoint(5, 5));
    // Moving onto Label35 counts as the tab's background, so it clears the underline.
    over(label("Label35"), QPoint(5, 5));
    QVERIFY(!savasana->font().underline());

    // Opening an asana leaves its underline alone.
    over(savasana, QPoint(5, 5));
    QTest::mouseClick(savasana, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(in<QWidget>(kReading, "fraYogaProcedure")->isVisible());
    // Hovering over the procedure text leaves the opened label's underline as it was.
    over(in<QWidget>(kReading, "txtProcedure"), QPoint(10, 10));
    QVERIFY(savasana->font().underline());
}

void TstYoga::asanaLabelsWorkFromTheKeyboard()
{
    QWidget *reading = makeReading("ann", "1", "October", "1980"); // Libra
    QVERIFY(reading);
    showTab(reading->findChild<QTabWidget *>("SSTab1"), 2);
    // Key events need an active window that can give focus to the label.
    QApplication::setActiveWindow(reading);
    QVERIFY(QTest::qWaitForWindowActive(reading));
    QLabel *mudra = label("lblYogaMudraLibra");
    // StrongFocus lets the label take focus by both Tab and click.
    QCOMPARE(mudra->focusPolicy(), Qt::StrongFocus);
    mudra->setFocus();
    QVERIFY(mudra->hasFocus());
    // Return on a focused asana label opens it as a click would.
    QTest::keyClick(mudra, Qt::Key_Return);
    QCOMPARE(label("lblAsanaName")->text(), QStringLiteral("Yoga Mudra"));
    QCOMPARE(label("lblEnglishName")->text(), QStringLiteral("Scaling Pose"));
    auto *back = in<QPushButton>(kReading, "cmdYogaBack");
    // Opening an asana moves focus to the Back button, so Space then goes back.
    QVERIFY(back->hasFocus());
    QTest::keyClick(back, Qt::Key_Space);
    QVERIFY(in<QWidget>(kReading, "fraLibra")->isVisible());
    QVERIFY(!in<QWidget>(kReading, "fraYogaProcedure")->isVisible());
}

void TstYoga::besideAnAsanaNameIsTheFramesBackground()
{
    QWidget *reading = makeReading("ann", "25", "March", "1980"); // Aries
    QVERIFY(reading);
    showTab(reading->findChild<QTabWidget *>("SSTab1"), 2);
    QVERIFY(QTest::qWaitForWindowExposed(reading));
    auto *frame = in<QWidget>(kReading, "fraAries");
    QLabel *savasana = label("lblSavaasanaaAries");
    // Right of the name, on the name's own line, inside the frame's margins.
    const QPoint beside(frame->width() - 30, savasana->geometry().center().y());
    QCOMPARE(frame->childAt(beside), nullptr);

    const QPoint onName(5, 5);
    QMouseEvent overName(QEvent::MouseMove, QPointF(onName), QPointF(savasana->mapToGlobal(onName)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Sent straight to the label and then to the frame, not routed through childAt as in the hover
    // test.
    QApplication::sendEvent(savasana, &overName);
    QVERIFY(savasana->font().underline());
    QMouseEvent overBlank(QEvent::MouseMove, QPointF(beside), QPointF(frame->mapToGlobal(beside)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &overBlank);
    QVERIFY(!savasana->font().underline());

    // A click there opens nothing.
    QTest::mouseClick(frame, Qt::LeftButton, Qt::NoModifier, beside);
    QVERIFY(!in<QWidget>(kReading, "fraYogaProcedure")->isVisible());
    QVERIFY(frame->isVisible());
}

void TstYoga::reportVisitLineNamesTheSite()
{
    QWidget *reading = makeReading("ann", "25", "March", "1980");
    QVERIFY(reading);
    // The reading's own cmdPrint button opens the report, just as the menu action does.
    QVERIFY(click(kReading, "cmdPrint"));
    QWidget *report = visibleWindow(kReport);
    QVERIFY(report);
    auto *visit = report->findChild<QLabel *>("Label1");
    QVERIFY(visit);
    QCOMPARE(visit->text(), QStringLiteral("Click Here To Visit https://www.quillory.example Now"));
    QTest::mouseClick(visit, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    // Clicking the visit label opens the home page.
    QCOMPARE(m_platform.openedUrls, QList<QUrl>{sitePageUrl(SitePage::Home)});
    report->close();
    settle();
}

void TstYoga::dietTextsSideBySideAboveTheConstitution()
{
    // 5 January gives Capricorn, an Earth sign.
    QWidget *reading = makeReading("ann", "5", "January", "1980"); // Capricorn, Earth
    QVERIFY(reading);
    showTab(reading->findChild<QTabWidget *>("SSTab1"), 1);
    auto *diet = in<QWidget>(kReading, "Frame1");
    QVERIFY(diet);
    // Rectangle of a named widget in Frame1's coordinates, or an empty QRect when it is missing,
    // so positions from nested frames compare directly.
    const auto place = [&](const char *name) {
        auto *widget = in<QWidget>(kReading, QLatin1String(name));
        return widget ? QRect(widget->mapTo(diet, QPoint(0, 0)), widget->size()) : QRect();
    };
    // The four diet texts in one row, left to right, none hidden under another.
    const QRect boxes[] = {place("txtHealthProblems"), place("txtRequiredDiet"),
                           place("txtDiettoAvoid"), place("txtDietAdvice")};
    // Every box shares the first box's top, and each left edge lies past the previous box's right
    // edge, so no two boxes overlap.
    for (std::size_t i = 1; i < std::size(boxes); ++i) {
        QCOMPARE(boxes[i].top(), boxes[0].top());
        QVERIFY(boxes[i].left() > boxes[i - 1].right());
    }
    // The constitution below them; the excess and low panels side by side.
    QVERIFY(place("Label7").top() > boxes[0].bottom());
    const QRect excess = place("Frame4");
    const QRect low = place("Frame6");
    QVERIFY(excess.top() > place("lblConstitutionTypeDesc").bottom());
    QCOMPARE(low.top(), excess.top());
    QVERIFY(low.left() > excess.right());
    // The low panel must end within Frame1's height.
    QVERIFY(low.bottom() <= diet->height());
}

void TstYoga::healthFileRenamedZoyOpensAsAYogaReading()
{
    // What Health's Save writes, under the Yoga extension.
    const QString path = m_dir->filePath("fromhealth.zoy");
    // The bytes use Health's layout from savedReadingFormat, which need not match Yoga's own
    // NameDayMonthYear.
    QVERIFY(writeBytes(path,
                       encodeSavedReading({QStringLiteral("JOHN"), 1975, QStringLiteral("May"), 10},
                                          savedReadingFormat(ToolId::Health)->layout)));
    QWidget *input = openYoga();
    m_platform.openAnswers.enqueue(path);
    QVERIFY(trigger(input, "mnuOpenPreviouslySavedSunSignYoga"));
    QVERIFY(visibleWindow(kReading));
    // 10 May gives Taurus.
    QCOMPARE(label("lblSunSign")->text(), QStringLiteral("Taurus"));
    // Only the Yoga sign's frame of recommended asanas stands on the tab.
    for (const char *sign : {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra",
                             "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"}) {
        auto *frame = in<QWidget>(kReading, QStringLiteral("fra%1").arg(QLatin1String(sign)));
        QVERIFY(frame);
        // isHidden is used rather than isVisible because the asana tab is not the one shown; only
        // Taurus's frame must be left unhidden.
        QCOMPARE(frame->isHidden(), qstrcmp(sign, "Taurus") != 0);
    }
}

void TstYoga::openRefusesOtherFiles_data()
{
    // Each row is a file that Yoga's open must refuse: the extension check is case-sensitive, a
    // Health extension is refused, and a .zoy holding three plain lines is no saved reading.
    QTest::addColumn<QString>("fileName");
    QTest::newRow("upper-case extension") << "READING.ZOY";
    QTest::newRow("a Health file") << "reading.hel";
    QTest::newRow("not a saved reading") << "notes.zoy";
}

void TstYoga::openRefusesOtherFiles()
{
    QFETCH(QString, fileName);
    const QByteArray good = encodeSavedReading(
        {QStringLiteral("JOHN"), 1975, QStringLiteral("May"), 10}, SavedLayout::NameDayMonthYear);
    const QString path = m_dir->filePath(fileName);
    // Only the notes row gets the three plain lines; the other rows get a valid encoded reading,
    // so they are refused on their names alone.
    QVERIFY(writeBytes(path, fileName == "notes.zoy" ? QByteArray("JOHN\r\n10\r\nMay\r\n") : good));
    QWidget *input = openYoga();
    QVERIFY(enterBirth(input, "ann", "2", "March", "1990"));
    m_platform.openAnswers.enqueue(path);
    QVERIFY(click(kInput, "cmdOpen"));
    // Refusal shows one critical message, keeps the input window and its entries, and creates no
    // reading window.
    QCOMPARE(m_platform.takeMessage(), critical("Please Check The File."));
    QVERIFY(input->isVisible());
    QVERIFY(!loadedWindow(kReading));
    // The name entry holds the typed name upper-cased.
    QCOMPARE(textOf(input, "txtName"), QStringLiteral("ANN"));
    QCOMPARE(textOf(input, "cboMonth"), QStringLiteral("March"));
}

void TstYoga::reminderRunsWhenTheInputWindowLoads()
{
    // Stored a month ago: the Yoga input window asks, and remembers the answer's day.
    m_platform.settings.insert(kReminderKey, ScrambleText("2026-11-01"));
    // Declines the update question, so no URL may open.
    m_platform.yesNoAnswers.enqueue(false);
    QVERIFY(openYoga());
    const RecordedMessage asked = m_platform.takeMessage();
    QCOMPARE(asked.kind, QStringLiteral("question"));
    QVERIFY(asked.text.startsWith(QLatin1String("There maybe an update to this software "
                                                "available")));
    // After the question the setting holds a new scrambled value, read back here with
    // UnscrambleText.
    QCOMPARE(UnscrambleText(m_platform.settings.value(kReminderKey).toString()),
             QStringLiteral("2026-12-10"));
    QVERIFY(m_platform.openedUrls.isEmpty());
}

QTEST_MAIN(TstYoga)
#include "tst_yoga.moc"
