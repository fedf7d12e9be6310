// Rules of house style that cut across the tools: the prose we write ourselves is read as one
// body of text, so a compound is spelt one way everywhere and no two readings of a kind sound
// alike. The texts the suite quotes verbatim are left out, slips and all.

#include "tools/financial/content.h"
#include "tools/flower/content.h"
#include "tools/food/content.h"
#include "tools/fruit/content.h"
#include "tools/healingsign/content.h"
#include "tools/health/content.h"
#include "tools/powersign/content.h"
#include "tools/signprofile/signprofile.h"
#include "tools/yoga/content.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace orbelle;

Q_DECLARE_METATYPE(orbelle::SunSign)

namespace {

struct Prose {
    QString where;
    QString text;
};

void add(QList<Prose> &all, const QString &where, const char *text)
{
    all.append({where, QString::fromUtf8(text)});
}

// Every free-prose field we supply; short values and quoted statements are not ours to change.
QList<Prose> ourProse()
{
    QList<Prose> all;
    for (const health::DietProfile &row : health::dietProfiles()) {
        const QString sign = signName(row.sign);
        add(all, "health problems " + sign, row.healthProblems);
        add(all, "required diet " + sign, row.requiredDiet);
        add(all, "diet advice " + sign, row.dietAdvice);
        add(all, "fitness advice " + sign, row.fitnessAdvice);
    }
    for (const health::ElementConstitution &row : health::elementConstitutions()) {
        const QString element = elementName(row.element);
        add(all, "constitution " + element, row.description);
        add(all, "excess " + element, row.excessDescription);
        add(all, "low " + element, row.lowDescription);
    }
    for (const yoga::AsanaEntry &entry : yoga::asanaCatalogue()) {
        const QString name = QString::fromUtf8(entry.displayName);
        add(all, "definition " + name, entry.definition);
        add(all, "procedure " + name, entry.procedure);
        add(all, "benefits " + name, entry.benefits);
        add(all, "cautions " + name, entry.contradiction);
    }
    for (SunSign sign : kAllSigns) {
        const QString name = signName(sign);
        const food::FoodProfile &food = food::foodProfile(sign);
        add(all, "eating habits " + name, food.eatingHabits);
        add(all, "ingredients " + name, food.ingredients);
        add(all, "preparation " + name, food.preparation);
        const flower::FlowerProfile &flower = flower::flowerProfile(sign);
        add(all, "flowers and plants " + name, flower.flowerPlantText);
        add(all, "flower strengths " + name, flower.positiveTraits);
        add(all, "flower weaknesses " + name, flower.negativeTraits);
        all.append({"strengths " + name, signprofile::positiveTraits(sign)});
        all.append({"weaknesses " + name, signprofile::negativeTraits(sign)});
        add(all, "money " + name, financial::moneyProfile(sign));
        add(all, "power sign " + name, powersign::powerSignDescription(sign));
        add(all, "healing sign " + name, healingsign::healingSignDescription(sign));
    }
    for (const fruit::FruitProfile &fruit : fruit::fruitProfiles())
        add(all, QString::fromUtf8(fruit.name), fruit.interpretation);
    return all;
}

QString firstWords(const QString &text, int count)
{
    static const QRegularExpression word(QStringLiteral("[\\w'-]+"));
    QStringList words;
    for (auto match = word.globalMatch(text); match.hasNext() && words.size() < count;)
        words.append(match.next().captured().toLower());
    return words.join(u' ');
}

QSet<QString> wordRuns(const QString &text, int length)
{
    static const QRegularExpression word(QStringLiteral("[\\w']+"));
    QStringList words;
    for (auto match = word.globalMatch(text.toLower()); match.hasNext();)
        words.append(match.next().captured());
    QSet<QString> runs;
    for (qsizetype i = 0; i + length <= words.size(); ++i)
        runs.insert(words.mid(i, length).join(u' '));
    return runs;
}

} // namespace

class TstProseContent : public QObject
{
    Q_OBJECT

private slots:
    void compoundsAreHyphenatedOneWay_data();
    void compoundsAreHyphenatedOneWay();
    void healingTextsOpenAndTurnTheirOwnWay();
    void powerTextsOpenTheirOwnWay();
    void flowerTraitsAreNotTheProfileRetold_data();
    void flowerTraitsAreNotTheProfileRetold();
};

// Each row is a compound adjective that stands before a noun somewhere in the prose; neither the
// open nor the closed spelling may appear anywhere, so the reader meets only the hyphenated one.
void TstProseContent::compoundsAreHyphenatedOneWay_data()
{
    QTest::addColumn<QString>("hyphenated");
    const char *compounds[] = {
        "down-to-earth",  "warm-hearted",  "easy-going",       "quick-witted",  "well-balanced",
        "home-cooked",    "calcium-rich",  "long-grain",       "full-bodied",   "old-fashioned",
        "well-presented", "long-distance", "well-fitted",      "acid-forming",  "strong-willed",
        "self-assured",   "sweet-natured", "health-conscious", "even-tempered", "hard-working",
        "big-hearted",    "open-minded",   "fair-minded",      "long-lasting",  "long-lived",
        "half-finished",  "self-centred",  "well-established", "hard-won",      "cross-legged",
    };
    for (const char *compound : compounds)
        QTest::newRow(compound) << QString::fromLatin1(compound);
}

void TstProseContent::compoundsAreHyphenatedOneWay()
{
    QFETCH(QString, hyphenated);

    // "down to earth" and "downtoearth" alike: the same words joined by spaces or by nothing.
    const QString pattern = hyphenated.split(u'-').join(QStringLiteral("(?: |)"));
    const QRegularExpression other(QStringLiteral("\\b%1\\b").arg(pattern),
                                   QRegularExpression::CaseInsensitiveOption);
    for (const Prose &prose : ourProse()) {
        const QRegularExpressionMatch match = other.match(prose.text);
        QVERIFY2(!match.hasMatch(),
                 qPrintable(prose.where + QStringLiteral(": ") + match.captured()));
    }
}

// Twelve readings that all turn on one phrase read like a form letter.
void TstProseContent::healingTextsOpenAndTurnTheirOwnWay()
{
    QSet<QString> openings;
    int healBy = 0;
    for (SunSign sign : kAllSigns) {
        const QString text = QString::fromUtf8(healingsign::healingSignDescription(sign));
        const QString opening = firstWords(text, 3);
        QVERIFY2(!openings.contains(opening), qPrintable(signName(sign) + ": " + opening));
        openings.insert(opening);
        if (text.contains(QLatin1String("You heal by")))
            ++healBy;
    }
    QVERIFY2(healBy <= 1, qPrintable(QString::number(healBy)));
}

void TstProseContent::powerTextsOpenTheirOwnWay()
{
    QSet<QString> openings;
    for (SunSign sign : kAllSigns) {
        const QString text = QString::fromUtf8(powersign::powerSignDescription(sign));
        if (text.isEmpty())
            continue;
        const QString opening = firstWords(text, 3);
        QVERIFY2(!openings.contains(opening), qPrintable(signName(sign) + ": " + opening));
        openings.insert(opening);
    }
}

void TstProseContent::flowerTraitsAreNotTheProfileRetold_data()
{
    QTest::addColumn<SunSign>("sign");
    for (SunSign sign : kAllSigns)
        QTest::newRow(qPrintable(signName(sign))) << sign;
}

// The Flower tool and the sign profile describe the same sign in two windows; sharing whole
// phrases makes one look copied from the other.
void TstProseContent::flowerTraitsAreNotTheProfileRetold()
{
    QFETCH(SunSign, sign);

    const flower::FlowerProfile &flower = flower::flowerProfile(sign);
    const QSet<QString> flowerRuns =
        wordRuns(QString::fromUtf8(flower.positiveTraits) + QStringLiteral(" / ") +
                     QString::fromUtf8(flower.negativeTraits),
                 5);
    const QSet<QString> profileRuns =
        wordRuns(signprofile::positiveTraits(sign) + QStringLiteral(" / ") +
                     signprofile::negativeTraits(sign),
                 5);
    const QSet<QString> shared = flowerRuns & profileRuns;
    QVERIFY2(shared.isEmpty(), qPrintable(QStringList(shared.values()).join(QStringLiteral("; "))));
}

QTEST_GUILESS_MAIN(TstProseContent)
#include "tst_prosecontent.moc"
