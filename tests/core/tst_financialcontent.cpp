/*
 * Tests the financial reading of each sun sign. financialReadingFor gives a FinancialReading with
 * short fields, a profile paragraph, three long fields and one statement per attribute of
 * financialAttributes(). Each attribute holds three statements, and a reading shows the one that
 * matches the sign's level, as chosen by statementFor. The helpers onlyDifference and levelShown
 * work backwards from a reading's statement texts: one finds the single attribute in which two
 * readings differ, the other finds which level was shown. This lets the tests check the level
 * table only through what readings display.
 */
#include "tools/financial/reading.h"

#include <QRegularExpression>
#include <QTest>

using namespace orbelle;
using namespace orbelle::financial;

namespace {

// The attribute whose statement two readings differ in, or -1 when several or none do.
int onlyDifference(const FinancialReading &a, const FinancialReading &b)
{
    // found stays -1 until a differing attribute is seen, and a second difference returns -1 at
    // once. For example, Capricorn against Virgo differs only at index 2, so the result is 2.
    int found = -1;
    for (int k = 0; k < kAttributeCount; ++k) {
        if (a.statements[std::size_t(k)] == b.statements[std::size_t(k)])
            continue;
        if (found >= 0)
            return -1;
        found = k;
    }
    return found;
}

int levelShown(const FinancialReading &reading, int attribute)
{
    const FinancialAttribute &a = financialAttributes()[std::size_t(attribute)];
    // Levels count from 1 and the statement array from 0, hence level - 1. A text that matches no
    // level gives 0, which no expected level in the tables equals.
    for (int level = 1; level <= 3; ++level) {
        if (reading.statements[std::size_t(attribute)] ==
            QString::fromUtf8(a.statements[std::size_t(level - 1)]))
            return level;
    }
    return 0;
}

} // namespace

class TstFinancialContent : public QObject
{
    Q_OBJECT

private slots:
    void shortFieldsAsWritten_data();
    void shortFieldsAsWritten();
    void moneyProfileForm_data();
    void moneyProfileForm();
    void attributesInOrder();
    void everyStatementIsItsAttributesOwn_data();
    void everyStatementIsItsAttributesOwn();
    void ariesStatements();
    void readingsThatDifferInOneAttribute_data();
    void readingsThatDifferInOneAttribute();
    void spendthriftLevels_data();
    void spendthriftLevels();
    void levelOutsideTheTableSelectsTheThirdStatement();
    void signNamesSelectExactly_data();
    void signNamesSelectExactly();
};

void TstFinancialContent::shortFieldsAsWritten_data()
{
    QTest::addColumn<int>("sign");
    QTest::addColumn<QStringList>("fields"); // element ... birth stone, in table order
    // Each row is tagged with the sign's name, and the sign is stored as its number in an int
    // column.
    const auto row = [](SunSign sign, QStringList fields) {
        QTest::newRow(qPrintable(signName(sign))) << signNumber(sign) << fields;
    };
    row(SunSign::Aries,
        {"Fire", "Mars", "Cardinal", "9", "Red", "Tuesday", "Leo & Sagittarius", "Diamond"});
    row(SunSign::Taurus,
        {"Earth", "Venus", "Fixed", "6", "Green", "Friday", "Capricorn & Virgo", "Emerald"});
    row(SunSign::Gemini,
        {"Air", "Mercury", "Mutable", "5", "Yellow", "Wednesday", "Aquarius & Libra", "Agate"});
    row(SunSign::Cancer,
        {"Water", "The Moon", "Cardinal", "2", "Silver", "Monday", "Pisces & Scorpio", "Pearl"});
    row(SunSign::Leo,
        {"Fire", "The Sun", "Fixed", "8 & 9", "Gold", "Sunday", "Aries & Sagittarius", "Ruby"});
    row(SunSign::Virgo, {"Earth", "Mercury", "Mutable", "3 & 5", "Blue", "Wednesday",
                         "Capricorn & Taurus", "Sapphire"});
    row(SunSign::Libra,
        {"Air", "Venus", "Cardinal", "6 & 9", "Blue", "Friday", "Aquarius and Gemini", "Opal"});
    row(SunSign::Scorpio, {"Water", "Pluto and Mars", "Fixed", "2 & 4", "Burgundy and Black",
                           "Tuesday", "Cancer & Pisces", "Topaz"});
    row(SunSign::Sagittarius,
        {"Fire", "Jupiter", "Mutable", "5 & 7", "Purple", "Thursday", "Aries & Leo", "Turquoise"});
    row(SunSign::Capricorn,
        {"Earth", "Saturn", "Cardinal", "8, 2", "Brown", "Saturday", "Taurus & Virgo", "Garnet"});
    row(SunSign::Aquarius, {"Air", "Uranus and Saturn", "Fixed", "1, 7", "Violet", "Wednesday",
                            "Taurus & Virgo", "Amethyst"});
    row(SunSign::Pisces, {"Water", "Neptune and Jupiter", "Mutable", "2, 6", "Sea green", "Friday",
                          "Taurus & Virgo", "Aquamarine"});
}

void TstFinancialContent::shortFieldsAsWritten()
{
    QFETCH(int, sign);
    QFETCH(QStringList, fields);
    const FinancialReading r = financialReadingFor(SunSign(sign));
    QCOMPARE(r.sign, SunSign(sign));
    // The brace list keeps table order, so two swapped fields fail even when both values are
    // right.
    QCOMPARE((QStringList{r.element, r.rulingPlanet, r.quality, r.luckyNumber, r.luckyColour,
                          r.luckyDay, r.compatibility, r.birthStone}),
             fields);
    // The three long fields come filled from the shared sign profile.
    QVERIFY(!r.famousPersonalities.isEmpty());
    // Only presence is checked for the long fields here; their content belongs to the shared sign
    // profile.
    QVERIFY(!r.positiveTraits.isEmpty());
    QVERIFY(!r.negativeTraits.isEmpty());
}

void TstFinancialContent::moneyProfileForm_data()
{
    QTest::addColumn<int>("sign");
    for (SunSign sign : kAllSigns)
        QTest::newRow(qPrintable(signName(sign))) << signNumber(sign);
}

void TstFinancialContent::moneyProfileForm()
{
    QFETCH(int, sign);
    const QString text = financialReadingFor(SunSign(sign)).financialProfile;
    // Lengths are counted in UTF-16 units; on failure the actual length is printed.
    QVERIFY2(text.size() >= 600 && text.size() <= 940, qPrintable(QString::number(text.size())));
    QVERIFY(!text.contains(QLatin1Char('\n')));
    // Comparing with trimmed() rejects leading or trailing whitespace.
    QCOMPARE(text, text.trimmed());
    // Third person: the paragraph speaks about the sign's people, not to the reader.
    static const QRegularExpression secondPerson(QStringLiteral(R"(\b(you|your|yours)\b)"),
                                                 QRegularExpression::CaseInsensitiveOption);
    // Whole words, in any case: "Your" fails, while "young" passes because \b needs a word
    // boundary after "you".
    QVERIFY2(!secondPerson.match(text).hasMatch(), qPrintable(text));
    // No two signs share a paragraph.
    for (SunSign other : kAllSigns) {
        // Run for every row, this compares all twelve paragraphs pairwise in both directions.
        if (signNumber(other) != sign)
            QVERIFY(financialReadingFor(other).financialProfile != text);
    }
}

void TstFinancialContent::attributesInOrder()
{
    QStringList names, shown;
    for (const FinancialAttribute &a : financialAttributes()) {
        names << QString::fromUtf8(a.name);
        shown << displayedName(a);
    }
    // The stored name keeps "&&", while displayedName gives a single "&" in shown[2]; "Money-
    // minded" keeps its space after the hyphen in both forms.
    QCOMPARE(names, (QStringList{"Financial Planning", "No Worry", "Pacts && Contracts",
                                 "Meticulous", "Prudent", "Generosity", "Investments",
                                 "Money- minded", "Trustworthy", "Risks", "Hoard", "Spendthrift"}));
    QCOMPARE(shown[2], QStringLiteral("Pacts & Contracts"));
    QCOMPARE(shown[7], QStringLiteral("Money- minded"));
    // Index 6 is Investments, and statements[1] is its level 2 statement.
    QCOMPARE(QString::fromUtf8(financialAttributes()[6].statements[1]),
             QStringLiteral("You believe in investing in a few ventures but a more established "
                            "method is preferred."));
}

void TstFinancialContent::everyStatementIsItsAttributesOwn_data()
{
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("levels"); // attributes 0 to 11, as the level table reads
    // Each string holds one space-separated level for each attribute index from 0 to 11.
    const std::pair<SunSign, const char *> table[] = {
        {SunSign::Aries, "1 2 3 1 1 2 1 2 1 3 1 3"},
        {SunSign::Taurus, "3 1 3 2 3 1 3 3 3 1 3 1"},
        {SunSign::Gemini, "1 3 3 1 1 3 1 1 1 3 1 3"},
        {SunSign::Cancer, "3 1 3 3 3 1 3 3 2 1 3 1"},
        {SunSign::Leo, "1 2 2 2 1 3 1 3 2 2 2 3"},
        {SunSign::Virgo, "3 1 2 3 3 1 3 3 3 1 3 1"},
        {SunSign::Libra, "2 2 1 1 1 3 2 2 1 2 1 3"},
        {SunSign::Scorpio, "2 1 3 2 3 1 3 2 2 2 3 2"},
        {SunSign::Sagittarius, "1 3 2 1 1 3 2 1 1 3 1 3"},
        {SunSign::Capricorn, "3 1 3 3 3 1 3 3 3 1 3 1"},
        {SunSign::Aquarius, "2 2 1 1 2 3 3 2 2 3 2 2"},
        {SunSign::Pisces, "1 3 1 1 2 3 2 1 1 2 1 3"},
    };
    for (const auto &[sign, levels] : table)
        QTest::newRow(qPrintable(signName(sign)))
            << signNumber(sign) << QString::fromLatin1(levels);
}

// Each statement shown is its attribute's statement of the sign's level.
void TstFinancialContent::everyStatementIsItsAttributesOwn()
{
    QFETCH(int, sign);
    QFETCH(QString, levels);
    const QStringList expected = levels.split(QLatin1Char(' '));
    // Guards the table itself: a row with a missing or extra level fails here, not inside the
    // loop.
    QCOMPARE(expected.size(), kAttributeCount);
    const FinancialReading r = financialReadingFor(SunSign(sign));
    // For example, Aries attribute 0 has level 1, so the statement shown must be that attribute's
    // first statement, "You are very poor at financial planning.".
    for (int k = 0; k < kAttributeCount; ++k)
        QVERIFY2(levelShown(r, k) == expected.at(k).toInt(),
                 qPrintable(
                     QStringLiteral("attribute %1: %2").arg(k).arg(r.statements[std::size_t(k)])));
}

void TstFinancialContent::ariesStatements()
{
    const FinancialReading r = financialReadingFor(SunSign::Aries);
    const QStringList expected{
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
    // All twelve statements are compared in attribute order, so a statement placed under the wrong
    // attribute fails here.
    QCOMPARE(QStringList(r.statements.begin(), r.statements.end()), expected);
    QVERIFY(r.financialProfile.startsWith(
        QLatin1String("A typical Arian would rather seek out fame than fortune. ")));
}

void TstFinancialContent::readingsThatDifferInOneAttribute_data()
{
    QTest::addColumn<int>("other");
    QTest::addColumn<int>("attribute");
    QTest::addColumn<int>("capricornLevel");
    QTest::addColumn<int>("otherLevel");
    // From the level table, Capricorn and Virgo match everywhere except attribute 2, where
    // Capricorn has 3 and Virgo 2; Taurus differs only at 3, and Cancer only at 8.
    QTest::newRow("Virgo: Pacts && Contracts") << signNumber(SunSign::Virgo) << 2 << 3 << 2;
    QTest::newRow("Taurus: Meticulous") << signNumber(SunSign::Taurus) << 3 << 3 << 2;
    QTest::newRow("Cancer: Trustworthy") << signNumber(SunSign::Cancer) << 8 << 3 << 2;
}

void TstFinancialContent::readingsThatDifferInOneAttribute()
{
    QFETCH(int, other);
    QFETCH(int, attribute);
    QFETCH(int, capricornLevel);
    QFETCH(int, otherLevel);
    const FinancialReading capricorn = financialReadingFor(SunSign::Capricorn);
    const FinancialReading reading = financialReadingFor(SunSign(other));
    // This finds exactly one difference only while each attribute's three statements differ from
    // one another.
    QCOMPARE(onlyDifference(capricorn, reading), attribute);
    QCOMPARE(levelShown(capricorn, attribute), capricornLevel);
    QCOMPARE(levelShown(reading, attribute), otherLevel);
}

void TstFinancialContent::spendthriftLevels_data()
{
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("statement");
    const QString never = QStringLiteral("If possible, you will not spend a single penny.");
    const QString some = QStringLiteral("You may not be a big spender but do your bit.");
    const QString all = QStringLiteral(
        "You do not know the meaning of saving money and it is spent before it comes in.");
    // Indexed by signNumber - 1. never, some and all are the Spendthrift statements of levels 1, 2
    // and 3; for example, Scorpio's level 2 in the level table gives bySign[7] = some.
    const QString bySign[12] = {all, never, all, never, all,  never,
                                all, some,  all, never, some, all};
    for (SunSign sign : kAllSigns)
        QTest::newRow(qPrintable(signName(sign)))
            << signNumber(sign) << bySign[signNumber(sign) - 1];
}

void TstFinancialContent::spendthriftLevels()
{
    QFETCH(int, sign);
    QFETCH(QString, statement);
    // Index 11 is Spendthrift, the last attribute.
    QCOMPARE(financialReadingFor(SunSign(sign)).statements[11], statement);
}

void TstFinancialContent::levelOutsideTheTableSelectsTheThirdStatement()
{
    // Index 10 is Hoard.
    const FinancialAttribute &hoard = financialAttributes()[10];
    QCOMPARE(QString::fromUtf8(statementFor(hoard, 1)),
             QStringLiteral("You do not believe in saving a single penny."));
    QCOMPARE(QString::fromUtf8(statementFor(hoard, 2)),
             QStringLiteral("You may hoard for the future."));
    // Any level other than 1 or 2, whether 0, too large or negative, falls to the third statement,
    // so statementFor never reads outside the three.
    for (int level : {0, 3, 4, -1})
        QCOMPARE(QString::fromUtf8(statementFor(hoard, level)),
                 QStringLiteral("You believe in hoarding and saving money."));
}

void TstFinancialContent::signNamesSelectExactly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("known");
    QTest::newRow("Aries") << "Aries" << true;
    QTest::newRow("Pisces") << "Pisces" << true;
    // The names must match exactly: case counts and nothing is trimmed, so an empty name, "aries"
    // and "Aries " all find nothing.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("lower case") << "aries" << false;
    QTest::newRow("trailing space") << "Aries " << false;
    QTest::newRow("not a sign") << "Ophiuchus" << false;
}

void TstFinancialContent::signNamesSelectExactly()
{
    QFETCH(QString, name);
    QFETCH(bool, known);
    // This overload takes a name and returns an empty optional when no sign has that exact name.
    const std::optional<FinancialReading> reading = financialReadingFor(QStringView(name));
    QCOMPARE(reading.has_value(), known);
    if (known)
        QCOMPARE(signName(reading->sign), name);
}

// QTEST_APPLESS_MAIN makes no application object, since these content checks need neither an event
// loop nor a platform.
QTEST_APPLESS_MAIN(TstFinancialContent)
#include "tst_financialcontent.moc"
