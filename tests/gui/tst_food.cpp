/*
 * Tests drive the food tool through the launcher fixture. Each test opens the input window with
 * openTool, types three names, picks a date and presses Next to reach a three-tab reading window.
 * Expected reading values come from food::foodProfile for the sign, with a few literal pizza and
 * recipe texts anchoring the table. Validation tests trigger menu actions so focus changes come
 * only from the checks. The fake platform records information messages, opened URLs and settings.
 */
#include "app/launcherwindow.h"
#include "core/sunsign.h"
#include "support/fakeplatform.h"
#include "support/guitest.h"
#include "support/launcherfixture.h"
#include "tools/food/content.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include <memory>

using namespace orbelle;
using namespace orbelle::test;

// Lets SunSign be used as a QTest data column; Person is declared the same way further down.
Q_DECLARE_METATYPE(orbelle::SunSign)

namespace {

const QString kInput = QStringLiteral("frmFoodAstrologyMain");
const QString kReading = QStringLiteral("frmFoodAstrologyDisplay");

RecordedMessage info(const QString &text)
{
    return {QStringLiteral("message"), MessageIcon::Information, text};
}

// Each field holds the text to type into a name box or to pick in a date combo.
struct Person {
    QString first, middle, last, day, month, year;
};

// The labels and boxes of the reading, in the order the table gives them.
const char *const kValueLabels[] = {"lblPizza",    "lblSnacks",      "lblCocktails",
                                    "lblIceCream", "lblFoodForSoul", "lblEatingHabits",
                                    "lblRecipe"};

QStringList expectedValues(SunSign sign)
{
    const food::FoodProfile &p = food::foodProfile(sign);
    QStringList values;
    // Seven label values come first, then ingredients and preparation, the same order that
    // shownValues reads the reading.
    for (const char *v : {p.pizza, p.snacks, p.cocktails, p.iceCreams, p.foodForSoul,
                          p.eatingHabits, p.recipe, p.ingredients, p.preparation})
        values << QString::fromUtf8(v);
    // A text box gives its paragraphs back with plain line feeds.
    values.last().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return values;
}

} // namespace

Q_DECLARE_METATYPE(Person)

class TstFood : public QObject, private LauncherFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void inputWindowAsDesigned();
    void nameBoxesTakeCapitalsAndRefuseOtherKeys_data();
    void nameBoxesTakeCapitalsAndRefuseOtherKeys();
    void checksReportInOrder_data();
    void checksReportInOrder();
    void readingFillsTheThreeTabs_data();
    void readingFillsTheThreeTabs();
    void backKeepsTheEntriesAndAnotherSignReplacesEverything();
    void readingWindowMenusAndExit();
    void exitClosesTheInputWindow();

private:
    QWidget *openFood();
    bool enter(QWidget *input, const Person &person);
    QWidget *read(const Person &person);
    QStringList shownValues(QWidget *reading);
};

void TstFood::init()
{
    startLauncher();
}

void TstFood::cleanup()
{
    finishLauncher();
}

QWidget *TstFood::openFood()
{
    // Opens the tool's input window through the fixture and returns it, or null when it does not
    // appear.
    return openTool(ToolId::Food);
}

bool TstFood::enter(QWidget *input, const Person &person)
{
    const std::pair<const char *, QString> boxes[] = {{"txtFirstName", person.first},
                                                      {"txtMiddleName", person.middle},
                                                      {"txtLastName", person.last}};
    for (const auto &[name, typed] : boxes) {
        // Returns false if a name box is missing, so callers can QVERIFY the result.
        auto *box = input->findChild<QLineEdit *>(QLatin1String(name));
        if (!box)
            return false;
        box->setFocus();
        // Clearing first means typing after Back replaces the earlier name instead of appending to
        // it.
        box->clear();
        QTest::keyClicks(box, typed);
    }
    // Stops at the first combo that cannot pick its value and returns false.
    return pick(input->findChild<QComboBox *>("cboDate"), person.day) &&
           pick(input->findChild<QComboBox *>("cboMonth"), person.month) &&
           pick(input->findChild<QComboBox *>("cboYear"), person.year);
}

QWidget *TstFood::read(const Person &person)
{
    // Reuses a visible input window, so entries kept after Back are typed over; otherwise it opens
    // a fresh one.
    QWidget *input = visibleWindow(kInput);
    if (!input)
        input = openFood();
    if (!input || !enter(input, person))
        return nullptr;
    QTest::mouseClick(input->findChild<QPushButton *>("cmdNext"), Qt::LeftButton);
    return visibleWindow(kReading);
}

QStringList TstFood::shownValues(QWidget *reading)
{
    QStringList values;
    // The seven labels, then the two text boxes, matching the order of expectedValues.
    for (const char *name : kValueLabels)
        values << textOf(reading, QLatin1String(name));
    for (const char *name : {"txtIngredient", "txtPreparation"})
        values << textOf(reading, QLatin1String(name));
    return values;
}

void TstFood::inputWindowAsDesigned()
{
    QWidget *input = openFood();
    QVERIFY(input);
    QVERIFY(!m_launcher->isPanelVisible());
    QCOMPARE(input->windowTitle(), QStringLiteral("QJ Food Astrology"));
    QCOMPARE(textOf(input, "fraName"), QStringLiteral("Please Fill In The Below Details:"));
    QCOMPARE(textOf(input, "Frame1"), QStringLiteral("Name"));
    QCOMPARE(textOf(input, "fraBirthDay"), QStringLiteral("Date Of Birth"));
    QStringList captions;
    for (const char *box : {"txtFirstName", "txtMiddleName", "txtLastName"}) {
        auto *edit = input->findChild<QLineEdit *>(QLatin1String(box));
        QVERIFY(edit && edit->isVisible() && edit->text().isEmpty());
        QCOMPARE(edit->parentWidget()->objectName(), QStringLiteral("Frame1"));
        // Captions are found through their buddy links inside Frame1, in the order of the boxes:
        // first, middle, last.
        for (QLabel *label : edit->parentWidget()->findChildren<QLabel *>()) {
            if (label->buddy() == edit)
                captions << label->text();
        }
    }
    QCOMPARE(captions, (QStringList{" First Name", "Middle Name", " Last Name"}));
    auto *days = input->findChild<QComboBox *>("cboDate");
    auto *years = input->findChild<QComboBox *>("cboYear");
    // 31 days, with the defaults 1, January and 1900.
    QCOMPARE(days->count(), 31);
    QCOMPARE(days->currentText(), QStringLiteral("1"));
    QCOMPARE(textOf(input, "cboMonth"), QStringLiteral("January"));
    QCOMPARE(years->itemText(0), QStringLiteral("1900"));
    QCOMPARE(years->itemText(years->count() - 1), QStringLiteral("2050"));
    QCOMPARE(years->currentText(), QStringLiteral("1900"));
    QCOMPARE(years->parentWidget()->objectName(), QStringLiteral("fraBirthDay"));
    // Food does not run the update reminder.
    QVERIFY(m_platform.settings.isEmpty());

    QCOMPARE(textOf(input, "cmdNext"), QStringLiteral("Get My &Food Astrology Reading"));
    QCOMPARE(textOf(input, "cmdExit"), QStringLiteral("E&xit"));
    auto *invitation = input->findChild<QLabel *>("Label2");
    QVERIFY(invitation->text().startsWith("What kind of food do you prefer? A Pizza or some"));
    // Clicking the invitation opens a single help page.
    QTest::mouseClick(invitation, Qt::LeftButton);
    QCOMPARE(m_platform.openedUrls,
             QList<QUrl>{QUrl("https://help.quillory.example/fully-branded.html")});
    for (const char *banner : {"Label61", "lblCobrand", "lblFullBrand"})
        QVERIFY2(input->findChild<QLabel *>(QLatin1String(banner)), banner);

    auto *file = input->findChild<QMenu *>("nuFile");
    QVERIFY(file);
    QCOMPARE(file->title(), QStringLiteral("&File"));
    QStringList entries;
    for (QAction *action : file->actions())
        entries << action->objectName() + "=" + action->text();
    QCOMPARE(entries, (QStringList{"mnuNext=Get My Food Astrology Reading", "mnuExit=E&xit"}));
    auto *help = input->findChild<QMenu *>("mnuHelp");
    entries.clear();
    for (QAction *action : help->actions())
        entries << action->objectName() + "=" + action->text();
    // Separators have empty text, so they show as "name=".
    QCOMPARE(entries, (QStringList{"mnuOnline=&Online Help", "mnuVisit=&Visit Us Online",
                                   "mnuFileSep1=", "mnuUpdate=&Check for Software Update",
                                   "mnuFileSep2=", "mnuAbout=&About Software",
                                   "mnumakemoney=Make Money &Online"}));
    auto *makeMoney = input->findChild<QAction *>("mnumakemoney");
    QCOMPARE(makeMoney->text(), QStringLiteral("Make Money &Online"));
    QVERIFY(!makeMoney->isEnabled());
}

void TstFood::nameBoxesTakeCapitalsAndRefuseOtherKeys_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("first") << "txtFirstName";
    QTest::newRow("middle") << "txtMiddleName";
    QTest::newRow("last") << "txtLastName";
}

void TstFood::nameBoxesTakeCapitalsAndRefuseOtherKeys()
{
    QFETCH(QString, box);
    QWidget *input = openFood();
    auto *edit = input->findChild<QLineEdit *>(box);
    edit->setFocus();
    // For "an3n" the digit is refused with a message, which leaves "ANN". For "-e b" the hyphen is
    // refused and the space kept, which appends "E B" and gives "ANNE B".
    QTest::keyClicks(edit, "an3n");
    QCOMPARE(m_platform.takeMessage(), info("Please Enter Only Alphabet"));
    QTest::keyClicks(edit, "-e b");
    QCOMPARE(m_platform.takeMessage(), info("Please Enter Only Alphabet"));
    QCOMPARE(edit->text(), QStringLiteral("ANNE B"));
}

void TstFood::checksReportInOrder_data()
{
    QTest::addColumn<Person>("person");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused"); // where the focus goes; cboYear had it before

    // Each row passes every check before the one it fails.
    QTest::newRow("no first name")
        << Person{"", "", "", "31", "April", "1975"} << "Please Enter Your First Name"
        << "txtFirstName";
    // The middle name is empty in later rows that get past the name checks, so it is not required;
    // the last name is.
    QTest::newRow("no last name") << Person{"ann", "may", "", "31", "April", "1975"}
                                  << "Please Enter Your Last Name"
                                  << "txtLastName";
    QTest::newRow("31 September") << Person{"ann", "", "lee", "31", "September", "1975"}
                                  << "Please Enter Correct Date Or Month !"
                                  << "cboYear";
    // 1901 is not divisible by four, so it has no 29 February.
    QTest::newRow("29 February 1901") << Person{"ann", "", "lee", "29", "February", "1901"}
                                      << "Please Enter Correct Date Or Month!"
                                      << "cboYear";
}

void TstFood::checksReportInOrder()
{
    QFETCH(Person, person);
    QFETCH(QString, message);
    QFETCH(QString, focused);
    QWidget *input = openFood();
    QVERIFY(enter(input, person));
    // From the menu, so that no click moves the focus before the check does.
    input->findChild<QComboBox *>("cboYear")->setFocus();
    QVERIFY(trigger(input, "mnuNext"));
    QCOMPARE(m_platform.takeMessage(), info(message));
    // The focused widget must be the one the row names, which is cboYear for date failures.
    QVERIFY(input->findChild<QWidget *>(focused)->hasFocus());
    QVERIFY(input->isVisible());
    QVERIFY(!loadedWindow(kReading));
    // A refused reading keeps the launcher's panel hidden, since the input window is still open.
    QVERIFY(!m_launcher->isPanelVisible());
}

void TstFood::readingFillsTheThreeTabs_data()
{
    QTest::addColumn<Person>("person");
    QTest::addColumn<SunSign>("sign");
    QTest::addColumn<QString>("pizza");
    QTest::addColumn<QString>("recipe");
    // 21 March against 20 March, and 19 against 18 February, test both sides of two sign
    // boundaries.
    QTest::newRow("21 March") << Person{"ann", "", "lee", "21", "March", "1980"} << SunSign::Aries
                              << "Spicy Pepperoni Pizzas with Garlic and Onions"
                              << "Beet Salad";
    QTest::newRow("20 March") << Person{"ann", "may", "lee", "20", "March", "1980"}
                              << SunSign::Pisces << "Seafood Toppings with Anchovies"
                              << "Cucumber Caviar Canapes";
    // A first name of spaces passes; a leap day in a year divisible by four.
    QTest::newRow("29 February 2000, spaces")
        << Person{"  ", "", "lee", "29", "February", "2000"} << SunSign::Pisces
        << "Seafood Toppings with Anchovies"
        << "Cucumber Caviar Canapes";
    QTest::newRow("19 February") << Person{"bo", "", "ng", "19", "February", "2050"}
                                 << SunSign::Pisces << "Seafood Toppings with Anchovies"
                                 << "Cucumber Caviar Canapes";
    QTest::newRow("18 February") << Person{"bo", "", "ng", "18", "February", "2050"}
                                 << SunSign::Aquarius << "Variety of Sauces"
                                 << "Mock-Cocktail ( Holiday Lemonade)";
    QTest::newRow("5 August") << Person{"bo", "", "ng", "5", "August", "1969"} << SunSign::Leo
                              << "Meaty with Ham, Sausage or Bacon "
                              << "Lemon Shrimp and Spinach";
}

void TstFood::readingFillsTheThreeTabs()
{
    QFETCH(Person, person);
    QFETCH(SunSign, sign);
    QFETCH(QString, pizza);
    QFETCH(QString, recipe);
    QWidget *reading = read(person);
    QVERIFY(reading);
    QVERIFY(!visibleWindow(kInput));
    QVERIFY(!m_launcher->isPanelVisible());
    QCOMPARE(reading->windowTitle(), QStringLiteral("QJ Food Astrology"));
    QCOMPARE(textOf(reading, "lblPizza"), pizza);
    QCOMPARE(textOf(reading, "lblRecipe"), recipe);
    // All nine values must match the table for the sign, not only pizza and recipe.
    QCOMPARE(shownValues(reading), expectedValues(sign));

    auto *tabs = reading->findChild<QTabWidget *>("SSTab1");
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Food Astrology Profile"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Eating Habits"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Astrology Recipes"));
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(reading->findChild<QLabel *>("lblPizza")->isVisible());

    // The first tab shows five captions and five values; neither names nor sign.
    QWidget *profile = reading->findChild<QWidget *>("Frame1");
    QCOMPARE(profile->parentWidget(), tabs->widget(0));
    QStringList shown;
    for (QLabel *label : profile->findChildren<QLabel *>())
        shown << label->text();
    // Five captions and five values on the first tab give ten labels.
    QCOMPARE(shown.size(), 10);
    QVERIFY(!shown.contains(signName(sign)));
    // The surname typed as "lee" appears upper-cased, so "LEE" would reveal it on the tab.
    QVERIFY(!shown.join(' ').contains(QStringLiteral("LEE")));
    const std::pair<const char *, const char *> captions[] = {
        {"Label1", "Pizza"},
        {"Label2", "Snacks"},
        {"Label3", "Cocktails"},
        {"Label4", "Ice Creams"},
        {"Label5", "Food for the Soul"},
        {"Label9", "Eating Habits"},
        {"Label6", "Recipe for Your Sun Sign"},
        {"Label7", "Ingredients"},
        {"Label8", "Preparation"}};
    for (const auto &[name, text] : captions)
        QCOMPARE(textOf(reading, QLatin1String(name)), QLatin1String(text));
    QCOMPARE(reading->findChild<QWidget *>("lblEatingHabits")->parentWidget()->objectName(),
             QStringLiteral("Frame3"));
    QCOMPARE(reading->findChild<QWidget *>("txtPreparation")->parentWidget()->objectName(),
             QStringLiteral("Frame4"));

    // Both text boxes must be read-only and always show a vertical scroll bar.
    for (const char *name : {"txtIngredient", "txtPreparation"}) {
        auto *box = reading->findChild<QPlainTextEdit *>(QLatin1String(name));
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    // Aries's method is two paragraphs with an empty line between them.
    const int paragraphs = sign == SunSign::Aries ? 3 : 1;
    QCOMPARE(reading->findChild<QPlainTextEdit *>("txtPreparation")->blockCount(), paragraphs);

    // Moving between tabs is a click on the caption.
    QTabBar *bar = tabs->tabBar();
    // Clicking the centre of the third tab's caption switches tabs, just as a user would.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    QCOMPARE(tabs->currentIndex(), 2);
    QVERIFY(reading->findChild<QPlainTextEdit *>("txtPreparation")->isVisible());
}

void TstFood::backKeepsTheEntriesAndAnotherSignReplacesEverything()
{
    QWidget *reading = read({"ann", "may", "lee", "21", "March", "1980"});
    QVERIFY(reading);
    auto *tabs = reading->findChild<QTabWidget *>("SSTab1");
    // The third tab is chosen before Back so the next reading can be shown to start again on the
    // first tab.
    tabs->setCurrentIndex(2);
    QTest::mouseClick(reading->findChild<QPushButton *>("cmdBack"), Qt::LeftButton);
    settle();
    QVERIFY(!loadedWindow(kReading));
    QWidget *input = visibleWindow(kInput);
    QVERIFY(input);
    QVERIFY(!m_launcher->isPanelVisible());
    QCOMPARE(textOf(input, "txtFirstName"), QStringLiteral("ANN"));
    QCOMPARE(textOf(input, "txtMiddleName"), QStringLiteral("MAY"));
    QCOMPARE(textOf(input, "txtLastName"), QStringLiteral("LEE"));
    QCOMPARE(textOf(input, "cboDate"), QStringLiteral("21"));
    QCOMPARE(textOf(input, "cboMonth"), QStringLiteral("March"));
    QCOMPARE(textOf(input, "cboYear"), QStringLiteral("1980"));

    // Another sign, asked for from the menu: every field is the new sign's.
    QVERIFY(pick(input->findChild<QComboBox *>("cboMonth"), "October"));
    QVERIFY(trigger(input, "mnuNext"));
    reading = visibleWindow(kReading);
    QVERIFY(reading);
    QCOMPARE(reading->findChild<QTabWidget *>("SSTab1")->currentIndex(), 0);
    const QStringList scorpio = shownValues(reading);
    QCOMPARE(scorpio, expectedValues(SunSign::Scorpio));
    const QStringList aries = expectedValues(SunSign::Aries);
    for (int i = 0; i < scorpio.size(); ++i)
        QVERIFY(scorpio[i] != aries[i]);

    // Other names and another year, the same day: the same reading.
    QVERIFY(trigger(reading, "mnuBack"));
    settle();
    input = visibleWindow(kInput);
    QVERIFY(enter(input, {"bo", "", "ng", "21", "October", "2011"}));
    // Return in the last-name box must produce the reading without any button click.
    QTest::keyClick(input->findChild<QLineEdit *>("txtLastName"), Qt::Key_Return);
    reading = visibleWindow(kReading);
    QVERIFY(reading);
    // Names and year differ but the day and month are the same, so the reading must equal the
    // earlier one.
    QCOMPARE(shownValues(reading), scorpio);
}

void TstFood::readingWindowMenusAndExit()
{
    // The earliest date the combos offer is still valid.
    QWidget *reading = read({"ann", "", "lee", "1", "January", "1900"});
    QVERIFY(reading);
    QCOMPARE(textOf(reading, "cmdBack"), QStringLiteral("&Back"));
    QStringList entries;
    for (QAction *action : reading->findChild<QMenu *>("mnuFile")->actions())
        entries << action->objectName() + "=" + action->text();
    // Back has no mnemonic in this File menu, while Exit keeps one.
    QCOMPARE(entries, (QStringList{"mnuBack=Back", "mnuExit=E&xit"}));
    entries.clear();
    for (QAction *action : reading->findChild<QMenu *>("mnuHelp")->actions())
        entries << action->objectName() + "=" + action->text();
    QCOMPARE(entries, (QStringList{"mnuOnline=&Online Help", "mnuVisit=&Visit Us Online",
                                   "mnuSep1=", "mnuUpdate=Check for Software &Update", "mnuSep2=",
                                   "mnuAbout=&About Software", "mnumakemoney=Make Money &Online"}));
    QVERIFY(!reading->findChild<QAction *>("mnumakemoney")->isEnabled());

    // Exit closes the reading; the input window stays hidden and the panel returns.
    QVERIFY(trigger(reading, "mnuExit"));
    settle();
    QVERIFY(!loadedWindow(kReading));
    QVERIFY(!visibleWindow(kInput));
    QVERIFY(m_launcher->isPanelVisible());
}

void TstFood::exitClosesTheInputWindow()
{
    QWidget *input = openFood();
    QVERIFY(input);
    // Unlike the flower tool, this input window has an Exit button, which returns to the
    // launcher's panel.
    QTest::mouseClick(input->findChild<QPushButton *>("cmdExit"), Qt::LeftButton);
    settle();
    QVERIFY(!loadedWindow(kInput));
    QVERIFY(m_launcher->isPanelVisible());
}

QTEST_MAIN(TstFood)
#include "tst_food.moc"
