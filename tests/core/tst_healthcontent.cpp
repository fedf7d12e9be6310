/*
 * Checks the health tables: the per-sign fitness labels and diet profiles, and the per-element
 * constitution panels. A lookup by sign or by element must return the row at that position in its
 * table. Every text field must be non-empty, and selected prose must fall within length ranges and
 * stay on one line. Two content rules tie the tables together. A sign's required diet must not
 * recommend the foods its element's excess panel says to avoid, and the diet text must make no
 * cleansing claims.
 */
#include "tools/health/content.h"

#include <QRegularExpression>
#include <QTest>

#include <cstring>

using namespace orbelle;
using namespace orbelle::health;

// Registers SunSign with Qt's meta-type system so QTest data columns can carry it.
Q_DECLARE_METATYPE(orbelle::SunSign)

namespace {
bool filled(const char *text)
{
    // A null pointer and an empty string both count as unfilled; the null check comes first so
    // strlen never receives null.
    return text && std::strlen(text) > 0;
}
} // namespace

class TstHealthContent : public QObject
{
    Q_OBJECT

private slots:
    void fitnessLabels_data();
    void fitnessLabels();
    void rowsFollowTheZodiac();
    void proseIsFilled();
    void lowWaterTakesGrainsAndDairy();
    void proseLengths_data();
    void proseLengths();
    void requiredDietAgreesWithTheElementPanel_data();
    void requiredDietAgreesWithTheElementPanel();
    void adviceMakesNoCleansingClaims();
};

void TstHealthContent::fitnessLabels_data()
{
    QTest::addColumn<SunSign>("sign");
    QTest::addColumn<QStringList>("labels");

    // Body part, athletic, endurance, flexibility, focus, motivation, routine, team work, variety.
    QTest::newRow("Aries") << SunSign::Aries << QStringList{"Head, Face",    "Highly Athletic",
                                                            "Low Endurance", "Medium Flexibility",
                                                            "Zero Focus",    "Highly Motivated",
                                                            "No Routine",    "Zero Team-Work",
                                                            "Needs variety"};
    QTest::newRow("Virgo") << SunSign::Virgo
                           << QStringList{"Intestines, Pancreas", "Low Athletic Ability",
                                          "Medium Endurance",     "High Flexibility",
                                          "Good Focus",           "Highly Motivated",
                                          "Belief Routine",       "Good Team-Work",
                                          "Needs variety"};
    QTest::newRow("Pisces") << SunSign::Pisces
                            << QStringList{"Feet",          "Low Athletic Ability",
                                           "Low Endurance", "High Flexibility",
                                           "Zero Focus",    "Moderately Motivated",
                                           "No Routine",    "Good Team-Work",
                                           "Needs variety"};
}

void TstHealthContent::fitnessLabels()
{
    QFETCH(SunSign, sign);
    QFETCH(QStringList, labels);

    const FitnessProfile &row = fitnessProfile(sign);
    QCOMPARE(row.sign, sign);
    // Built in the order of the labels column, so a field swap fails the comparison.
    const QStringList actual{row.bodyPart,    row.athletic, row.endurance,
                             row.flexibility, row.focus,    row.motivation,
                             row.routine,     row.teamWork, row.variety};
    QCOMPARE(actual, labels);
}

// The lookups index the tables by enum value, so the order is what makes them right.
void TstHealthContent::rowsFollowTheZodiac()
{
    for (std::size_t i = 0; i < kAllSigns.size(); ++i) {
        const SunSign sign = kAllSigns[i];
        QCOMPARE(fitnessProfiles()[i].sign, sign);
        QCOMPARE(dietProfiles()[i].sign, sign);
        QCOMPARE(&fitnessProfile(sign), &fitnessProfiles()[i]);
        QCOMPARE(&dietProfile(sign), &dietProfiles()[i]);
        // The diet row's stored element must agree with elementOf(), so the table cannot drift
        // from the sign-to-element mapping.
        QVERIFY2(dietProfiles()[i].element == elementOf(sign), qPrintable(signName(sign)));
    }
    // The constitution table must run Fire, Earth, Air, Water, and the lookup must return the row
    // at that position.
    const Element elements[] = {Element::Fire, Element::Earth, Element::Air, Element::Water};
    for (std::size_t i = 0; i < 4; ++i) {
        QCOMPARE(elementConstitutions()[i].element, elements[i]);
        QCOMPARE(&elementConstitution(elements[i]), &elementConstitutions()[i]);
    }
}

void TstHealthContent::proseIsFilled()
{
    for (const FitnessProfile &row : fitnessProfiles()) {
        const char *fields[] = {row.bodyPart,    row.athletic, row.endurance,
                                row.flexibility, row.focus,    row.motivation,
                                row.routine,     row.teamWork, row.variety};
        for (const char *field : fields)
            QVERIFY2(filled(field), qPrintable(signName(row.sign)));
    }
    for (const DietProfile &row : dietProfiles()) {
        const char *fields[] = {row.healthProblems, row.requiredDiet, row.dietToAvoid,
                                row.dietAdvice, row.fitnessAdvice};
        for (const char *field : fields)
            QVERIFY2(filled(field), qPrintable(signName(row.sign)));
    }
    for (const ElementConstitution &row : elementConstitutions()) {
        const char *fields[] = {
            row.description,        row.excessDescription, row.excessItemsToTake,
            row.excessItemsToAvoid, row.excessRemedy,      row.lowDescription,
            row.lowItemsToTake,     row.lowItemsToAvoid,   row.lowRemedy};
        for (const char *field : fields)
            QVERIFY2(filled(field), qPrintable(elementName(row.element)));
    }
}

void TstHealthContent::lowWaterTakesGrainsAndDairy()
{
    const ElementConstitution &water = elementConstitution(Element::Water);
    QCOMPARE(QString::fromLatin1(water.lowItemsToTake),
             QStringLiteral("Wheat, rice, oats, seaweed, dairy products and natural sugars."));
    // strcmp compares content, so the low-water list must differ in wording from the excess-water
    // list, not merely be stored separately.
    QVERIFY(std::strcmp(water.excessItemsToTake, water.lowItemsToTake) != 0);
}

void TstHealthContent::proseLengths_data()
{
    QTest::addColumn<SunSign>("sign");
    for (SunSign sign : kAllSigns)
        QTest::newRow(qPrintable(signName(sign))) << sign;
}

void TstHealthContent::proseLengths()
{
    QFETCH(SunSign, sign);
    const DietProfile &row = dietProfile(sign);
    const QString problems = QString::fromUtf8(row.healthProblems);
    const QString fitness = QString::fromUtf8(row.fitnessAdvice);
    // The bounds count QString units after UTF-8 decoding; on failure the message prints the
    // measured length.
    QVERIFY2(problems.size() >= 180 && problems.size() <= 500,
             qPrintable(QString::number(problems.size())));
    QVERIFY2(fitness.size() >= 350 && fitness.size() <= 560,
             qPrintable(QString::number(fitness.size())));
    // Both fields must stay on one line, with neither LF nor CR.
    for (const QString &text : {problems, fitness})
        QVERIFY(!text.contains(u'\n') && !text.contains(u'\r'));
}

// The element panel under the diet is shown in the same reading; a required diet that
// recommends what the panel says to avoid contradicts it. Water's excess list avoids dairy
// products, Air's avoids grains.
void TstHealthContent::requiredDietAgreesWithTheElementPanel_data()
{
    QTest::addColumn<SunSign>("sign");
    QTest::addColumn<QString>("panelAvoids");
    QTest::addColumn<QString>("forbidden");

    // The word boundaries keep "creamy" or "buttery" from matching. "grains?" takes both "grain"
    // and "grains".
    const QString dairy = QStringLiteral(R"(\b(milk|yoghurt|cheese|butter|cream|dairy)\b)");
    const QString grains =
        QStringLiteral(R"(\b(grains?|wheat|rice|oats|barley|rye|corn|sweetcorn|millet|bread)\b)");
    // Only Water and Air signs get rows, six in all; Fire and Earth signs are not checked here.
    for (SunSign sign : kAllSigns) {
        if (elementOf(sign) == Element::Water)
            QTest::newRow(qPrintable(signName(sign))) << sign << "diary products" << dairy;
        else if (elementOf(sign) == Element::Air)
            QTest::newRow(qPrintable(signName(sign))) << sign << "grains" << grains;
    }
}

void TstHealthContent::requiredDietAgreesWithTheElementPanel()
{
    QFETCH(SunSign, sign);
    QFETCH(QString, panelAvoids);
    QFETCH(QString, forbidden);

    // The rule rests on the panel's own words; if they ever change, so must this table.
    QVERIFY(QString::fromLatin1(elementConstitution(elementOf(sign)).excessItemsToAvoid)
                .contains(panelAvoids));
    // Built per row because each row carries its own pattern. The failure message shows the first
    // forbidden word found.
    const QRegularExpression named(forbidden, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match =
        named.match(QString::fromUtf8(dietProfile(sign).requiredDiet));
    QVERIFY2(!match.hasMatch(), qPrintable(match.captured()));
}

// Water does not flush out retained fluid or "toxins"; advice that says so is advice a reader
// might act on.
void TstHealthContent::adviceMakesNoCleansingClaims()
{
    // For example, "flushes out" matches \bflush, "detoxify" matches \bdetox, and both "toxin" and
    // "toxins" match the first branch.
    static const QRegularExpression claim(
        QStringLiteral(R"(\btoxins?\b|\bdetox|\bflush|clear (?:itself|excess fluid))"),
        QRegularExpression::CaseInsensitiveOption);
    for (const DietProfile &row : dietProfiles()) {
        // Only these three fields are scanned; healthProblems and fitnessAdvice are not.
        for (const char *field : {row.requiredDiet, row.dietAdvice, row.dietToAvoid}) {
            const QRegularExpressionMatch match = claim.match(QString::fromUtf8(field));
            QVERIFY2(!match.hasMatch(),
                     qPrintable(signName(row.sign) + QStringLiteral(": ") + match.captured()));
        }
    }
}

// Creates a QCoreApplication before running the slots.
QTEST_GUILESS_MAIN(TstHealthContent)
#include "tst_healthcontent.moc"
