/*
 * Drives the fruit astrology tool through its GUI on top of a launcher fixture, checking the name
 * window and the reading window. Each test starts the launcher in init and finishes it in cleanup.
 * read() types a name into the input window, opening the tool first when no input window is
 * visible, then presses Next to reach the reading window. The reading window holds a chooser of
 * twelve picture boxes and a result frame in the same place. Choosing a box swaps in the result,
 * and the two Back buttons return either to the chooser or to the name window. Messages, opened
 * links and settings are read back from m_platform.
 */
#include "app/launcherwindow.h"
#include "shell/picturebox.h"
#include "support/fakeplatform.h"
#include "support/guitest.h"
#include "support/launcherfixture.h"
#include "tools/fruit/content.h"
#include "tools/fruit/fruitreadingwindow.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <memory>

using namespace orbelle;
using namespace orbelle::test;

namespace {

// Object names that visibleWindow and loadedWindow use to find the input and reading windows.
const QString kInput = QStringLiteral("frmFruitAstrologyMain");
const QString kReading = QStringLiteral("frmFruitAstrologyDisplay");

// Builds the record an information message leaves in m_platform, in the form takeMessage returns,
// so whole messages compare in one QCOMPARE.
RecordedMessage info(const QString &text)
{
    return {QStringLiteral("message"), MessageIcon::Information, text};
}

// fruit is the zero-based index into fruitProfiles, the same number as a box's picSmallFruit_
// suffix; the stored name is UTF-8.
QString fruitName(int fruit)
{
    return QString::fromUtf8(fruit::fruitProfiles()[std::size_t(fruit)].name);
}

QString interpretation(int fruit)
{
    return QString::fromUtf8(fruit::fruitProfiles()[std::size_t(fruit)].interpretation);
}

// Lists each action of the named menu as "objectName=text". A separator shows as "name=" with
// empty text, so one comparison checks order, mnemonics and separators together.
QStringList menuEntries(QWidget *window, const char *menu)
{
    QStringList entries;
    for (QAction *action : window->findChild<QMenu *>(QLatin1String(menu))->actions())
        entries << action->objectName() + "=" + action->text();
    return entries;
}

} // namespace

class TstFruit : public QObject, private LauncherFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void inputWindowAsDesigned();
    void nameIsCheckedAndFiltered();
    void chooserAsDesigned();
    void box8ShowsThePineapple();
    void resultBackThenAnotherFruitLeavesNothingOfTheFirst();
    void onlyTheTwelveFruitsCanBeChosen();
    void newRequestStartsOnTheChooser();
    void fruitChosenByKeyboardAlone();
    void everyInterpretationFitsTheResult();
    void readingWindowMenusAndExit();

private:
    QWidget *openFruit();
    QWidget *read(const QString &typed);
    void chooseByClick(QWidget *reading, int fruit);
};

void TstFruit::init()
{
    startLauncher();
}

void TstFruit::cleanup()
{
    finishLauncher();
}

QWidget *TstFruit::openFruit()
{
    return openTool(ToolId::Fruit);
}

// Returns the reading window, or nullptr if the tool cannot be opened or Next does not lead to a
// visible reading window.
QWidget *TstFruit::read(const QString &typed)
{
    QWidget *input = visibleWindow(kInput);
    if (!input)
        input = openFruit();
    if (!input)
        return nullptr;
    auto *name = input->findChild<QLineEdit *>("txtFirstName");
    name->setFocus();
    // Cleared first, so a name left from an earlier request is replaced rather than extended.
    name->clear();
    QTest::keyClicks(name, typed);
    QTest::mouseClick(input->findChild<QPushButton *>("cmdNext"), Qt::LeftButton);
    return visibleWindow(kReading);
}

void TstFruit::chooseByClick(QWidget *reading, int fruit)
{
    auto *box = reading->findChild<PictureBox *>(QStringLiteral("picSmallFruit_%1").arg(fruit));
    QVERIFY(box && box->isVisible());
    // Clicks the middle of the box so the press lands inside it whatever its size.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
}

void TstFruit::inputWindowAsDesigned()
{
    QWidget *input = openFruit();
    QVERIFY(input);
    // The tool's input window takes the launcher panel's place.
    QVERIFY(!m_launcher->isPanelVisible());
    QCOMPARE(input->windowTitle(), QStringLiteral("QJ Fruit Astrology"));
    QCOMPARE(textOf(input, "fraName"), QStringLiteral("Please Fill In The Below Details:"));
    auto *caption = input->findChild<QLabel *>("Label1");
    QCOMPARE(caption->text(), QStringLiteral("Name:-"));
    // The buddy lets the caption's mnemonic move focus to the name box.
    QCOMPARE(caption->buddy(), input->findChild<QLineEdit *>("txtFirstName"));
    // No date lists, and no update reminder.
    QVERIFY(!input->findChild<QComboBox *>());
    QVERIFY(m_platform.settings.isEmpty());
    QCOMPARE(textOf(input, "cmdNext"), QStringLiteral("Get My &Fruit Astrology Reading"));
    QCOMPARE(textOf(input, "cmdExit"), QStringLiteral("E&xit"));

    auto *invitation = input->findChild<QLabel *>("Label2");
    QVERIFY(invitation->text().startsWith(
        "QJ Fruit Astrology tells you more about your personality based on your choice of fruit. "
        "Each fruit has it own personality"));
    // Clicking the invitation text must hand exactly one address to the platform and nothing else.
    QTest::mouseClick(invitation, Qt::LeftButton);
    QCOMPARE(m_platform.openedUrls,
             QList<QUrl>{QUrl("https://help.quillory.example/fully-branded.html")});

    QCOMPARE(menuEntries(input, "nuFile"),
             (QStringList{"mnuNext=Get My &Fruit Astrology Reading", "mnuExit=E&xit"}));
    QCOMPARE(menuEntries(input, "mnuHelp"),
             (QStringList{"mnuOnline=&Online Help", "mnuVisit=&Visit Us Online",
                          "mnuFileSep1=", "mnuUpdate=&Check for Software Update", "mnuFileSep2=",
                          "mnuAbout=&About Software", "mnumakemoney=Make Money &Online"}));
    QVERIFY(!input->findChild<QAction *>("mnumakemoney")->isEnabled());

    QTest::mouseClick(input->findChild<QPushButton *>("cmdExit"), Qt::LeftButton);
    settle();
    // After Exit and settle() the input window must be gone entirely, not merely hidden, and the
    // panel back.
    QVERIFY(!loadedWindow(kInput));
    QVERIFY(m_launcher->isPanelVisible());
}

void TstFruit::nameIsCheckedAndFiltered()
{
    QWidget *input = openFruit();
    auto *name = input->findChild<QLineEdit *>("txtFirstName");
    name->setFocus();
    // The letter is upper-cased and the digit refused with a message, so the box ends as "A".
    QTest::keyClicks(name, "a7");
    QCOMPARE(m_platform.takeMessage(), info("Please Enter Only Alphabet"));
    QCOMPARE(name->text(), QStringLiteral("A"));

    name->clear();
    // Focus is moved off the name box first, so the later focus check shows that the empty-name
    // refusal itself puts focus back there.
    input->findChild<QPushButton *>("cmdExit")->setFocus();
    QVERIFY(trigger(input, "mnuNext"));
    QCOMPARE(m_platform.takeMessage(), info("Please Enter Your Name"));
    QVERIFY(name->hasFocus());
    QVERIFY(input->isVisible());
    QVERIFY(!loadedWindow(kReading));

    // A name of spaces only is a name.
    QWidget *reading = read(QStringLiteral("   "));
    QVERIFY(reading);
    QVERIFY(reading->findChild<QWidget *>("fraChoose")->isVisible());
}

void TstFruit::chooserAsDesigned()
{
    QWidget *reading = read(QStringLiteral("ann"));
    QVERIFY(reading);
    QVERIFY(!visibleWindow(kInput));
    QVERIFY(!m_launcher->isPanelVisible());
    QCOMPARE(reading->windowTitle(), QStringLiteral("QJ Fruit Astrology"));
    QWidget *chooser = reading->findChild<QWidget *>("fraChoose");
    QWidget *result = reading->findChild<QWidget *>("fraResult");
    QVERIFY(chooser->isVisible());
    QVERIFY(!result->isVisible());
    QCOMPARE(textOf(chooser, "Label1"),
             QStringLiteral("Click on one of the fruits that you feel attracted to or is your "
                            "favorite."));

    // Boxes 0 to 5 form the upper row and 6 to 11 the lower. Box 8, for example, is in column 8 %
    // 6 = 2, so x = 72 + 144 = 216 and y = 104, in a 60 x 50 rect.
    for (int fruit = 0; fruit < 12; ++fruit) {
        auto *box = chooser->findChild<PictureBox *>(QStringLiteral("picSmallFruit_%1").arg(fruit));
        QVERIFY2(box, qPrintable(QString::number(fruit)));
        // 900 x 750 twips, a pitch of 1080 from 1080, rows at 720 and 1560.
        QCOMPARE(box->geometry(), QRect(72 + 72 * (fruit % 6), fruit < 6 ? 48 : 104, 60, 50));
        // Picture paths are numbered from 1, so box 0 shows fruitPicturePath(1).
        QCOMPARE(box->picture(), fruit::fruitPicturePath(fruit + 1));
        QCOMPARE(box->accessibleName(), fruitName(fruit));
        QCOMPARE(box->toolTip(), fruitName(fruit));
        // Tab focus and the pointing cursor let a box be chosen by keyboard as well as by mouse.
        QVERIFY(box->focusPolicy() & Qt::TabFocus);
        QCOMPARE(box->cursor().shape(), Qt::PointingHandCursor);
    }
}

void TstFruit::box8ShowsThePineapple()
{
    QWidget *reading = read(QStringLiteral("ann"));
    QWidget *chooser = reading->findChild<QWidget *>("fraChoose");
    // The chooser's place is taken before choosing, so the result can be compared with where the
    // chooser was.
    const QRect chooserPlace = chooser->geometry();
    chooseByClick(reading, 8);
    auto *result = reading->findChild<QGroupBox *>("fraResult");
    QVERIFY(result->isVisible());
    QVERIFY(!chooser->isVisible());
    // The result lies where the chooser lay.
    QCOMPARE(result->parentWidget(), chooser->parentWidget());
    QCOMPARE(result->geometry(), chooserPlace);
    QCOMPARE(result->title(), QStringLiteral("Fruit Astrology Interpretation"));
    auto *big = reading->findChild<PictureBox *>("picBigFruit");
    // Box 8 maps to picture 9, the pineapple file. The displayed name is the profile's own
    // spelling, checked as it stands.
    QCOMPARE(big->picture(), fruit::fruitPicturePath(9));
    QCOMPARE(big->picture(), QStringLiteral(":/orbelle/pictures/fruits/pineapple.svg"));
    QCOMPARE(big->accessibleName(), QStringLiteral("Paneapple"));
    QCOMPARE(textOf(reading, "lblFruitName"), QStringLiteral("Paneapple"));
    QCOMPARE(textOf(reading, "lblFruitDesc"), interpretation(8));
    QCOMPARE(textOf(reading, "cmdResultBack"), QStringLiteral("&Back"));
}

void TstFruit::resultBackThenAnotherFruitLeavesNothingOfTheFirst()
{
    QWidget *reading = read(QStringLiteral("ann"));
    chooseByClick(reading, 0);
    QCOMPARE(textOf(reading, "lblFruitName"), QStringLiteral("Apple"));

    QTest::mouseClick(reading->findChild<QPushButton *>("cmdResultBack"), Qt::LeftButton);
    QVERIFY(reading->findChild<QWidget *>("fraChoose")->isVisible());
    QVERIFY(!reading->findChild<QWidget *>("fraResult")->isVisible());
    // Behind the chooser the result keeps its fruit.
    QCOMPARE(textOf(reading, "lblFruitName"), QStringLiteral("Apple"));

    // Choosing again must overwrite every field of the result frame.
    chooseByClick(reading, 11);
    QCOMPARE(textOf(reading, "lblFruitName"), QStringLiteral("Pear"));
    QCOMPARE(textOf(reading, "lblFruitDesc"), interpretation(11));
    auto *big = reading->findChild<PictureBox *>("picBigFruit");
    QCOMPARE(big->picture(), fruit::fruitPicturePath(12));
    QCOMPARE(big->accessibleName(), QStringLiteral("Pear"));
    // No lower-case "apple" remains, so the description was replaced and not appended to.
    QVERIFY(!textOf(reading, "lblFruitDesc").contains("apple"));
}

// The chooser's boxes name fruits 0 to 11; any other number leaves the window
// as it was, on the chooser with the last fruit behind it.
void TstFruit::onlyTheTwelveFruitsCanBeChosen()
{
    QWidget *reading = read(QStringLiteral("ann"));
    chooseByClick(reading, 11);
    QTest::mouseClick(reading->findChild<QPushButton *>("cmdResultBack"), Qt::LeftButton);
    auto *window = qobject_cast<fruit::FruitReadingWindow *>(reading);
    QVERIFY(window);
    for (const int outside : {fruit::kFruitCount, -1}) {
        // choose() is called directly because no box exists for these numbers: one past the last
        // fruit, and -1.
        window->choose(outside);
        QVERIFY(reading->findChild<QWidget *>("fraChoose")->isVisible());
        QVERIFY(!reading->findChild<QWidget *>("fraResult")->isVisible());
        // The rejected numbers leave the earlier result text untouched.
        QCOMPARE(textOf(reading, "lblFruitName"), QStringLiteral("Pear"));
    }
    // The last fruit itself is one of them.
    window->choose(fruit::kFruitCount - 1);
    QVERIFY(reading->findChild<QWidget *>("fraResult")->isVisible());
}

void TstFruit::newRequestStartsOnTheChooser()
{
    QWidget *reading = read(QStringLiteral("ann"));
    chooseByClick(reading, 3);
    QVERIFY(reading->findChild<QWidget *>("fraResult")->isVisible());

    // Back from a result unloads the reading window and shows the input window with the name as
    // stored, upper-cased.
    QTest::mouseClick(reading->findChild<QPushButton *>("cmdBack"), Qt::LeftButton);
    settle();
    QVERIFY(!loadedWindow(kReading));
    QWidget *input = visibleWindow(kInput);
    QVERIFY(input);
    QVERIFY(!m_launcher->isPanelVisible());
    QCOMPARE(textOf(input, "txtFirstName"), QStringLiteral("ANN"));

    // The next request opens on the chooser even though the last reading was left on its result.
    QVERIFY(trigger(input, "mnuNext"));
    reading = visibleWindow(kReading);
    QVERIFY(reading);
    QVERIFY(reading->findChild<QWidget *>("fraChoose")->isVisible());
    QVERIFY(!reading->findChild<QWidget *>("fraResult")->isVisible());

    // The File menu's Back does the same.
    chooseByClick(reading, 5);
    QVERIFY(trigger(reading, "mnuBack"));
    settle();
    input = visibleWindow(kInput);
    QVERIFY(input);
    // Return in the name box submits the request, as Next does.
    QTest::keyClick(input->findChild<QLineEdit *>("txtFirstName"), Qt::Key_Return);
    reading = visibleWindow(kReading);
    QVERIFY(reading);
    QVERIFY(reading->findChild<QWidget *>("fraChoose")->isVisible());
}

void TstFruit::fruitChosenByKeyboardAlone()
{
    QWidget *reading = read(QStringLiteral("ann"));
    const auto box = [reading](int fruit) {
        return reading->findChild<QWidget *>(QStringLiteral("picSmallFruit_%1").arg(fruit));
    };
    // Polls until box 0 holds the focus instead of checking once, since the focus arrives with
    // window activation.
    QTRY_VERIFY(box(0)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(box(2)->hasFocus());
    // Space on a focused box chooses it as a click does. Focus then moves to the result's Back
    // button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(textOf(reading, "lblFruitName"), QStringLiteral("Black Grapes"));
    auto *resultBack = reading->findChild<QPushButton *>("cmdResultBack");
    QVERIFY(resultBack->hasFocus());

    // Back to the chooser, where the focus waits on the fruit last chosen.
    QTest::keyClick(resultBack, Qt::Key_Space);
    QVERIFY(reading->findChild<QWidget *>("fraChoose")->isVisible());
    QVERIFY(box(2)->hasFocus());
    // Tab runs on along the upper row and into the lower one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(box(3)->hasFocus());
    // From box 3, three tabs pass boxes 4 and 5 and wrap into the lower row at box 6.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(box(6)->hasFocus());
    // Return on a focused box chooses it too. Mango, box 6, shows picture 7.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(textOf(reading, "lblFruitName"), QStringLiteral("Mango"));
    QCOMPARE(reading->findChild<PictureBox *>("picBigFruit")->picture(),
             fruit::fruitPicturePath(7));
}

void TstFruit::everyInterpretationFitsTheResult()
{
    QWidget *reading = read(QStringLiteral("ann"));
    auto *description = reading->findChild<QLabel *>("lblFruitDesc");
    for (int fruit = 0; fruit < 12; ++fruit) {
        chooseByClick(reading, fruit);
        // The label must be at least as tall as its wrapped text needs at its width, so no
        // interpretation is clipped. Back follows each choice so the next box is visible again.
        QVERIFY2(description->height() >= description->heightForWidth(description->width()),
                 qPrintable(fruitName(fruit)));
        QTest::mouseClick(reading->findChild<QPushButton *>("cmdResultBack"), Qt::LeftButton);
    }
}

void TstFruit::readingWindowMenusAndExit()
{
    QWidget *reading = read(QStringLiteral("ann"));
    QVERIFY(reading);
    QCOMPARE(textOf(reading, "cmdBack"), QStringLiteral("&Back"));
    QCOMPARE(menuEntries(reading, "mnuFile"), (QStringList{"mnuBack=Back", "mnuExit=E&xit"}));
    QCOMPARE(menuEntries(reading, "mnuHelp"),
             (QStringList{"mnuOnline=&Online Help", "mnuVisit=&Visit Us Online",
                          "mnuSep1=", "mnuUpdate=Check for Software &Update", "mnuSep2=",
                          "mnuAbout=&About Software", "mnumakemoney=Make Money &Online"}));
    QVERIFY(!reading->findChild<QAction *>("mnumakemoney")->isEnabled());
    // The banner labels are only required to exist.
    for (const char *banner : {"Label61", "lblCobrand", "lblFullBrand"})
        QVERIFY2(reading->findChild<QLabel *>(QLatin1String(banner)), banner);

    // Exit from the reading window closes both tool windows and brings back the panel, unlike
    // Back.
    QVERIFY(trigger(reading, "mnuExit"));
    settle();
    QVERIFY(!loadedWindow(kReading));
    QVERIFY(!visibleWindow(kInput));
    QVERIFY(m_launcher->isPanelVisible());
}

QTEST_MAIN(TstFruit)
#include "tst_fruit.moc"
