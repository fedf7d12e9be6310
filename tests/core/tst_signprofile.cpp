#include "tools/signprofile/signprofile.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace orbelle;
using namespace orbelle::signprofile;

Q_DECLARE_METATYPE(orbelle::SunSign)

namespace {

void addRowPerSign()
{
    QTest::addColumn<SunSign>("sign");
    for (SunSign sign : kAllSigns)
        QTest::newRow(qPrintable(signName(sign))) << sign;
}

QString describe(const FamousPerson &person)
{
    return QStringLiteral("%1 (%2-%3-%4)")
        .arg(QString::fromUtf8(person.name))
        .arg(person.year)
        .arg(person.month)
        .arg(person.day);
}

} // namespace

class TstSignProfile : public QObject
{
    Q_OBJECT

private slots:
    void peopleAreBornWellInsideTheirSign_data() { addRowPerSign(); }
    void peopleAreBornWellInsideTheirSign();
    void nobodyIsListedUnderTwoSigns();
    void personalitiesLineJoinsTheNames_data() { addRowPerSign(); }
    void personalitiesLineJoinsTheNames();
    void personalitiesLineAsShown_data();
    void personalitiesLineAsShown();
    void traitsAreOneParagraphToTheReader_data() { addRowPerSign(); }
    void traitsAreOneParagraphToTheReader();
    void everySignHasItsOwnTraits();
    void ariesPositiveTraitsOpening();
};

// The windows show the people as famous for the sign, so each birthday must fall in it by
// the suite's own rule, and not just barely: a day either side must still be the same sign,
// since other boundary tables shift the edges by a day or two.
void TstSignProfile::peopleAreBornWellInsideTheirSign()
{
    QFETCH(SunSign, sign);

    const std::vector<FamousPerson> people = famousPeople(sign);
    QVERIFY2(people.size() >= 5 && people.size() <= 7, qPrintable(QString::number(people.size())));
    for (const FamousPerson &person : people) {
        const QString name = QString::fromUtf8(person.name);
        QVERIFY(!name.isEmpty());
        QCOMPARE(name, name.trimmed());
        QVERIFY2(!name.contains(u','), qPrintable(name)); // the line is comma-separated
        const QDate born(person.year, person.month, person.day);
        QVERIFY2(born.isValid(), qPrintable(describe(person)));
        for (const QDate day : {born.addDays(-1), born, born.addDays(1)}) {
            QVERIFY2(sunSignOf(day.month(), day.day()) == sign,
                     qPrintable(describe(person) + " near " + day.toString(Qt::ISODate)));
        }
    }
}

void TstSignProfile::nobodyIsListedUnderTwoSigns()
{
    QSet<QString> seen;
    for (SunSign sign : kAllSigns) {
        for (const FamousPerson &person : famousPeople(sign)) {
            const QString name = QString::fromUtf8(person.name);
            QVERIFY2(!seen.contains(name), qPrintable(name));
            seen.insert(name);
        }
    }
}

void TstSignProfile::personalitiesLineJoinsTheNames()
{
    QFETCH(SunSign, sign);

    QStringList names;
    for (const FamousPerson &person : famousPeople(sign))
        names.append(QString::fromUtf8(person.name));
    const QString line = famousPersonalities(sign);
    QCOMPARE(line.split(QStringLiteral(", ")), names);
    QVERIFY(!line.endsWith(u',') && !line.endsWith(u' '));
    QVERIFY(!line.contains(u'\n'));
}

void TstSignProfile::personalitiesLineAsShown_data()
{
    QTest::addColumn<SunSign>("sign");
    QTest::addColumn<QString>("line");

    QTest::newRow("Aries") << SunSign::Aries
                           << QStringLiteral("Leonardo da Vinci, Vincent van Gogh, Charlie "
                                             "Chaplin, Maya Angelou, Aretha Franklin, Jackie Chan");
    // An accented name must reach the window as one character, not as two UTF-8 bytes.
    QTest::newRow("Taurus") << SunSign::Taurus
                            << QStringLiteral("Pyotr Ilyich Tchaikovsky, Sigmund Freud, Salvador "
                                              "Dal\u00ed, Audrey Hepburn, Stevie Wonder, "
                                              "David Beckham");
}

void TstSignProfile::personalitiesLineAsShown()
{
    QFETCH(SunSign, sign);
    QFETCH(QString, line);

    QCOMPARE(famousPersonalities(sign), line);
}

void TstSignProfile::traitsAreOneParagraphToTheReader()
{
    QFETCH(SunSign, sign);

    struct Trait {
        QString text;
        int shortest;
        int longest;
    };
    const Trait traits[] = {{positiveTraits(sign), 500, 1000}, {negativeTraits(sign), 330, 660}};
    static const QRegularExpression addressesReader(QStringLiteral("\\b[Yy]our?\\b"));
    for (const Trait &trait : traits) {
        const QString &text = trait.text;
        QVERIFY2(text.size() >= trait.shortest && text.size() <= trait.longest,
                 qPrintable(QString::number(text.size())));
        QVERIFY(!text.contains(u'\n') && !text.contains(u'\r'));
        QCOMPARE(text, text.simplified()); // no stray or doubled spaces where pieces join
        QVERIFY2(text.startsWith(QStringLiteral("You")), qPrintable(text.left(40)));
        QVERIFY(text.contains(addressesReader));
        QVERIFY(text.endsWith(u'.'));
    }
}

// A row pasted twice would still pass every length check.
void TstSignProfile::everySignHasItsOwnTraits()
{
    QSet<QString> texts;
    for (SunSign sign : kAllSigns) {
        texts.insert(positiveTraits(sign));
        texts.insert(negativeTraits(sign));
    }
    QCOMPARE(texts.size(), 24);
}

void TstSignProfile::ariesPositiveTraitsOpening()
{
    QVERIFY(positiveTraits(SunSign::Aries)
                .startsWith(QStringLiteral("You may be pioneers in your fields")));
}

QTEST_GUILESS_MAIN(TstSignProfile)
#include "tst_signprofile.moc"
