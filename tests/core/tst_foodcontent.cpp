/*
 * Checks the per-sign food tables, and the reading text built from them, against fixed
 * expectations. Each slot reads a FoodProfile through foodProfile() and compares its UTF-8 fields
 * as QString. It does so either row by row from a _data table or by looping over kAllSigns. The
 * checks cover the exact short values, the table order, the length and shape of the prose fields,
 * and the element and ruler named in the prose. They also cover the layout of foodReadingText()
 * and whether each preparation boils before it simmers and uses every listed ingredient.
 */
#include "tools/food/content.h"
#include "tools/food/reading.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace orbelle;
using namespace orbelle::food;

// Registers SunSign with Qt's meta-type system so QTest data columns can carry it.
Q_DECLARE_METATYPE(orbelle::SunSign)

namespace {

QString text(const char *utf8)
{
    // Table fields are UTF-8 C strings; decoding them to QString lets the length checks and
    // regular expressions work on characters rather than bytes.
    return QString::fromUtf8(utf8);
}

} // namespace

class TstFoodContent : public QObject
{
    Q_OBJECT

private slots:
    void shortValues_data();
    void shortValues();
    void rowsFollowTheZodiac();
    void proseHasItsForm_data();
    void proseHasItsForm();
    void ariesOpensAsDesigned();
    void eatingHabitsNameTheSignsOwnElementAndRuler();
    void readingTextFollowsTheTabs();
    void recipesWorkToTheLetter_data();
    void recipesWorkToTheLetter();
};

void TstFoodContent::shortValues_data()
{
    QTest::addColumn<SunSign>("sign");
    // Pizza, snacks, cocktails, ice creams, food for the soul, recipe name.
    QTest::addColumn<QStringList>("values");
    // Names each data row after its sign, so a failure reports which sign broke.
    const auto row = [](SunSign sign, QStringList values) {
        QTest::newRow(qPrintable(signName(sign))) << sign << values;
    };
    row(SunSign::Aries,
        {"Spicy Pepperoni Pizzas with Garlic and Onions", "Wasabi Peas", "Vodka, Scotch",
         "Chocolate Chip Cookie", "Lamb Chops, Hot Sauce, Everything Grilled", "Beet Salad"});
    row(SunSign::Taurus, {"Extra Cheese with a Thick Crust", "Peanut Butter Crackers", "Beer",
                          "Creamy Gelato, Chocolate Ice Cream with Nuts", "Mashed Potatoes, Beans ",
                          "Dark Chocolate Fudge"});
    row(SunSign::Gemini, {"Thin Crust with Pepper, Olives and Onions", "Chips, Nuts",
                          "White Wine Spritzer", "Chocolate Chip, Strawberry Cheesecake",
                          "Ribs, Vegetable Salads", "Focaccia and Gorgonzola with Roasted Garlic"});
    row(SunSign::Cancer, {"Low fat Cheese with Mushrooms", "Potato Chips", "Tequilla",
                          "Vanilla Swiss Almond", "Crabs, Soups, Broths", "Egg Devils"});
    row(SunSign::Leo,
        {"Meaty with Ham, Sausage or Bacon ", "Cheese Balls",
         "Classic Cocktails like Lemon Drop Martini, Cadillac Margarita",
         "All Chocolate & Coffee Ice Creams", "Bread, Biscuits", "Lemon Shrimp and Spinach"});
    row(SunSign::Virgo, {"Soy Cheese with Vegetables", "Soya Nuts", "Specialty Wines, Beers",
                         "Butter Pecan", "Bread, Biscuits", "Apple Fritters"});
    row(SunSign::Libra, {"Pineapple with Pepperoni", "Pop Corn", "Beer, Champagne",
                         "Black Raspberry Chip", "Pies, Cakes", "Bacon-Corn Chowder"});
    row(SunSign::Scorpio,
        {"Seafood with Olives and Mushrooms", "Black Olives", "Dark Wines, Scotch",
         "Mocha Almond Fudge", "Pork", "Lime and Ginger Lamb Chops"});
    row(SunSign::Sagittarius,
        {"Hot Pepper Sauce with Red Chilly Flakes", "Tortilla Chips", "Punch, Iced Tea",
         "Super Fudge Chunk", "Chicken", "Cool Cucumber Rice"});
    row(SunSign::Capricorn,
        {"Sliced Tomatoes with Black Olives", "Nuts", "Martinis, Gin", "Strawberries & Cream",
         "Green Leafy Vegetables", "Grilled Red Snapper with Lemon"});
    row(SunSign::Aquarius, {"Variety of Sauces", "Pumpkin Seeds", "Champagne", "Irish Cream",
                            "Oatmeal, Rice", "Mock-Cocktail ( Holiday Lemonade)"});
    row(SunSign::Pisces, {"Seafood Toppings with Anchovies", "Banana Chips", "Rum, Wine",
                          "Mint Chocolate Chip", "Fish", "Cucumber Caviar Canapes"});
}

void TstFoodContent::shortValues()
{
    QFETCH(SunSign, sign);
    QFETCH(QStringList, values);
    const FoodProfile &p = foodProfile(sign);
    QCOMPARE(p.sign, sign);
    // The list is built in the same order as the values column, so two swapped fields fail the
    // comparison even though both strings exist.
    const QStringList actual{text(p.pizza),     text(p.snacks),      text(p.cocktails),
                             text(p.iceCreams), text(p.foodForSoul), text(p.recipe)};
    QCOMPARE(actual, values);
}

// The lookup indexes the table by sign number, so the order is what makes it right.
void TstFoodContent::rowsFollowTheZodiac()
{
    // Together, the two checks mean row i holds sign i and the lookup returns that very row, not a
    // copy or a neighbour.
    for (std::size_t i = 0; i < kAllSigns.size(); ++i) {
        QCOMPARE(foodProfiles()[i].sign, kAllSigns[i]);
        QCOMPARE(&foodProfile(kAllSigns[i]), &foodProfiles()[i]);
    }
}

void TstFoodContent::proseHasItsForm_data()
{
    QTest::addColumn<SunSign>("sign");
    for (SunSign sign : kAllSigns)
        QTest::newRow(qPrintable(signName(sign))) << sign;
}

void TstFoodContent::proseHasItsForm()
{
    QFETCH(SunSign, sign);
    const FoodProfile &p = foodProfile(sign);

    // Eating habits: one paragraph about the sign, in the third person.
    const QString habits = text(p.eatingHabits);
    // The bounds count QString units after decoding; on failure the message prints the measured
    // length.
    QVERIFY2(habits.size() >= 290 && habits.size() <= 430,
             qPrintable(QString::number(habits.size())));
    QVERIFY(habits.contains(signName(sign)));
    QVERIFY(!habits.contains(QLatin1Char('\n')));
    // The word boundaries keep "young" and "yourself" from counting. The expression is static, so
    // it is compiled once for all twelve data rows.
    static const QRegularExpression secondPerson(QStringLiteral(R"(\b(you|your)\b)"),
                                                 QRegularExpression::CaseInsensitiveOption);
    QVERIFY(!habits.contains(secondPerson));

    // Ingredients: one comma-separated paragraph, every item with its quantity.
    const QString ingredients = text(p.ingredients);
    QVERIFY2(ingredients.size() >= 70 && ingredients.size() <= 210,
             qPrintable(QString::number(ingredients.size())));
    QVERIFY(!ingredients.contains(QLatin1Char('\n')) && !ingredients.contains(QLatin1Char('\r')));
    // Splitting on a comma followed by a space turns "3 Fresh Beets, 1 medium sized onion" into "3
    // Fresh Beets" and "1 medium sized onion". Each item must then start with a digit, so a
    // quantity written as a word fails.
    const QStringList items = ingredients.split(QStringLiteral(", "));
    QVERIFY(items.size() >= 4);
    for (const QString &item : items)
        QVERIFY2(item.front().isDigit(), qPrintable(item));

    // Preparation: running prose; only Aries has a second paragraph.
    const QString preparation = text(p.preparation);
    QVERIFY2(preparation.size() >= 200 && preparation.size() <= 690,
             qPrintable(QString::number(preparation.size())));
    // Only a CRLF CRLF pair separates paragraphs. A lone LF or a single CRLF stays inside a
    // paragraph, where the check below rejects it.
    const QStringList paragraphs = preparation.split(QStringLiteral("\r\n\r\n"));
    QCOMPARE(paragraphs.size(), sign == SunSign::Aries ? 2 : 1);
    for (const QString &paragraph : paragraphs) {
        QVERIFY(!paragraph.contains(QLatin1Char('\n')) && !paragraph.contains(QLatin1Char('\r')));
        QVERIFY(paragraph.endsWith(QLatin1Char('.')));
    }
}

void TstFoodContent::ariesOpensAsDesigned()
{
    const FoodProfile &aries = foodProfile(SunSign::Aries);
    QVERIFY(text(aries.eatingHabits)
                .startsWith("Aries is quite adventurous about trying out new and exotic food"));
    QVERIFY(text(aries.ingredients).startsWith("3 Fresh Beets, 1 medium sized onion"));
    // The Aries table text keeps the CRLF pair; the reading test further down expects it as LF.
    QVERIFY(text(aries.preparation).endsWith("\r\n\r\nChill the salad in freeze and serve."));
}

// An element or a ruling body named in the eating habits is the sign's own,
// and an element is never offered as the ruler.
void TstFoodContent::eatingHabitsNameTheSignsOwnElementAndRuler()
{
    static const QRegularExpression elementWord(QStringLiteral(R"(\b(fire|earth|air|water)\b)"),
                                                QRegularExpression::CaseInsensitiveOption);
    // Captures the word after "ruled by", skipping an optional "the", so "ruled by the Moon"
    // yields "Moon".
    static const QRegularExpression ruledBy(QStringLiteral(R"(\bruled by (?:the )?(\w+))"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Indexed in parallel with kAllSigns, Aries first, so rulers[i] must stay in zodiac order.
    // Mercury and Venus each appear twice because two signs share each of them.
    const char *rulers[] = {"Mars",  "Venus", "Mercury", "Moon",   "Sun",    "Mercury",
                            "Venus", "Pluto", "Jupiter", "Saturn", "Uranus", "Neptune"};
    for (std::size_t i = 0; i < kAllSigns.size(); ++i) {
        const SunSign sign = kAllSigns[i];
        const QString habits = text(foodProfile(sign).eatingHabits);
        const QString own = elementName(elementOf(sign));
        // Every element word found must be the sign's own, compared case-insensitively; a sign
        // whose text names no element passes.
        for (auto match = elementWord.globalMatch(habits); match.hasNext();) {
            const QString named = match.next().captured(1);
            // "Water Bearer" is Aquarius's symbol, not an element.
            if (sign == SunSign::Aquarius && named == QLatin1String("Water"))
                continue;
            QVERIFY2(named.compare(own, Qt::CaseInsensitive) == 0,
                     qPrintable(signName(sign) + QStringLiteral(": ") + named));
        }
        // Each "ruled by" phrase must name rulers[i]. This also rejects an element in that place,
        // since no entry in rulers is an element.
        for (auto match = ruledBy.globalMatch(habits); match.hasNext();) {
            const QString ruler = match.next().captured(1);
            QVERIFY2(ruler.compare(QLatin1String(rulers[i]), Qt::CaseInsensitive) == 0,
                     qPrintable(signName(sign) + QStringLiteral(" ruled by ") + ruler));
        }
    }
}

void TstFoodContent::readingTextFollowsTheTabs()
{
    const FoodProfile &pisces = foodProfile(SunSign::Pisces);
    // %1 to %3 take the raw table prose, so the labels and line layout are checked exactly while
    // the long fields only have to match the table verbatim.
    const QString expected =
        QStringLiteral("Food Astrology Profile\n"
                       "Pizza: Seafood Toppings with Anchovies\n"
                       "Snacks: Banana Chips\n"
                       "Cocktails: Rum, Wine\n"
                       "Ice Creams: Mint Chocolate Chip\n"
                       "Food for the Soul: Fish\n"
                       "\n"
                       "Eating Habits\n"
                       "Eating Habits: %1\n"
                       "\n"
                       "Astrology Recipes\n"
                       "Recipe for Your Sun Sign: Cucumber Caviar Canapes\n"
                       "Ingredients: %2\n"
                       "Preparation: %3\n")
            .arg(text(pisces.eatingHabits), text(pisces.ingredients), text(pisces.preparation));
    QCOMPARE(foodReadingText(SunSign::Pisces), expected);

    // The text is written with LF line ends, Aries's two paragraphs included.
    const QString aries = foodReadingText(SunSign::Aries);
    // With the ending check below, this shows that the CRLF pair in the Aries preparation comes
    // out of the reading as a blank line, "\n\n".
    QVERIFY(!aries.contains(QLatin1Char('\r')));
    QVERIFY(aries.endsWith(QStringLiteral("toss until everything is coated.\n\n"
                                          "Chill the salad in freeze and serve.\n")));
}

void TstFoodContent::recipesWorkToTheLetter_data()
{
    // Reuses the one-row-per-sign table.
    proseHasItsForm_data();
}

// Someone cooks from these: whatever goes into water or stock is brought to the boil before it
// simmers (rice started in cold water on a low heat comes out hard), and every ingredient
// listed is used in the method.
void TstFoodContent::recipesWorkToTheLetter()
{
    QFETCH(SunSign, sign);
    const FoodProfile &p = foodProfile(sign);
    // Lower-casing once lets the plain, case-sensitive searches below ignore capitals.
    const QString method = text(p.preparation).toLower();

    static const QRegularExpression cookedInLiquid(
        QStringLiteral(R"(\bsimmer|\bcook \w+ in the (?:water|stock|milk)\b)"));
    // indexOf gives the first match or -1. Only the first simmer or in-liquid cooking step is
    // checked, and a method with neither passes.
    const qsizetype liquid = method.indexOf(cookedInLiquid);
    if (liquid >= 0) {
        // The first "to the boil" must come before that step. "Bring to the boil, then simmer"
        // passes; "simmer, then bring to the boil" fails, and so does a method that never boils.
        const qsizetype boil = method.indexOf(QLatin1String("to the boil"));
        QVERIFY2(boil >= 0 && boil < liquid, qPrintable(method.mid(liquid, 60)));
    }

    static const QRegularExpression word(QStringLiteral("[a-z]+"));
    // These words give quantity, size or state rather than the ingredient itself, so they are
    // skipped when looking for the ingredient's name.
    static const QSet<QString> measures{
        "of",    "for",    "about",    "each",      "g",          "ml",          "cm",     "cup",
        "cups",  "pinch",  "teaspoon", "teaspoons", "tablespoon", "tablespoons", "slices", "cloves",
        "clove", "medium", "sized",    "large",     "small",      "fresh",       "whole",  "round"};
    for (const QString &item : text(p.ingredients).toLower().split(QStringLiteral(", "))) {
        bool used = false;
        // An item passes once any word of three or more letters outside the list has its first
        // five letters in the method. For example, "1 medium sized onion" skips "medium" and
        // "sized" and looks for "onion". "2 tomatoes" looks for "tomat", which "tomato" also
        // contains. Digits never match [a-z]+.
        for (auto match = word.globalMatch(item); match.hasNext() && !used;) {
            const QString w = match.next().captured();
            if (w.size() >= 3 && !measures.contains(w))
                used = method.contains(w.left(5));
        }
        QVERIFY2(used, qPrintable(item));
    }
}

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TstFoodContent)
#include "tst_foodcontent.moc"
