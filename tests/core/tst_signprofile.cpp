#include "tools/signprofile/signprofile.h"

#include <QCalendar>
#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <optional>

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
    void oldStyleBirthdaysFallInTheSameSign_data();
    void oldStyleBirthdaysFallInTheSameSign();
    void everyEarlyBirthHasItsOldStyleDate();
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
// the suite's own rule, and not just barely: two days either side must still be the same
// sign, since other boundary tables shift the edges by a day or two.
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
        for (int shift = -2; shift <= 2; ++shift) {
            const QDate day = born.addDays(shift);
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

namespace {

// People born where the Julian calendar was still in use, with the Old Style birthday their
// own records give. Someone whose Old Style birthday lies in another sign is famous for that
// sign as much as for ours, so he is left out; George Washington is the case in point.
struct OldStyleBirth {
    const char *name;
    int year, month, day;
    bool listed;
};

constexpr OldStyleBirth kOldStyleBirths[] = {
    {"Michelangelo", 1475, 3, 6, true},
    // 11 February 1731 as dated then, when the year still began on 25 March.
    {"George Washington", 1732, 2, 11, false},
    {"Thomas Jefferson", 1743, 4, 2, true},
    {"Fyodor Dostoevsky", 1821, 10, 30, true},
    {"Leo Tolstoy", 1828, 8, 28, true},
    {"Pyotr Ilyich Tchaikovsky", 1840, 4, 25, true},
    {"Nikola Tesla", 1856, 6, 28, true},
};

// The sign a person is listed under, or nothing.
std::optional<SunSign> listedSign(const QString &name, FamousPerson *found)
{
    for (SunSign sign : kAllSigns) {
        for (const FamousPerson &person : famousPeople(sign)) {
            if (QString::fromUtf8(person.name) == name) {
                *found = person;
                return sign;
            }
        }
    }
    return std::nullopt;
}

bool wellInside(const QDate &born, SunSign sign)
{
    for (int shift = -2; shift <= 2; ++shift) {
        const QDate day = born.addDays(shift);
        if (sunSignOf(day.month(), day.day()) != sign)
            return false;
    }
    return true;
}

} // namespace

void TstSignProfile::oldStyleBirthdaysFallInTheSameSign_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("oldStyle");
    QTest::addColumn<bool>("listed");
    const QCalendar julian(QCalendar::System::Julian);
    for (const OldStyleBirth &birth : kOldStyleBirths)
        QTest::newRow(birth.name) << QString::fromUtf8(birth.name)
                                  << QDate(birth.year, birth.month, birth.day, julian)
                                  << birth.listed;
}

void TstSignProfile::oldStyleBirthdaysFallInTheSameSign()
{
    QFETCH(QString, name);
    QFETCH(QDate, oldStyle);
    QFETCH(bool, listed);

    const QCalendar julian(QCalendar::System::Julian);
    const QCalendar::YearMonthDay old = julian.partsFromDate(oldStyle);
    const SunSign oldSign = sunSignOf(old.month, old.day);
    const SunSign newSign = sunSignOf(oldStyle.month(), oldStyle.day());
    FamousPerson person{};
    const std::optional<SunSign> sign = listedSign(name, &person);
    QCOMPARE(sign.has_value(), listed);
    if (!listed) {
        // The rule's own example: a Pisces by the Gregorian date, an Aquarius by the Julian one.
        QVERIFY(oldSign != newSign);
        return;
    }
    // The stored date is either calendar's form of the same day, never a third date.
    const QDate stored(person.year, person.month, person.day);
    const QDate storedAsJulian(person.year, person.month, person.day, julian);
    QVERIFY2(stored == oldStyle || storedAsJulian == oldStyle, qPrintable(name));
    QVERIFY2(wellInside(QDate(old.year, old.month, old.day), *sign), qPrintable(name));
    QVERIFY2(wellInside(oldStyle, *sign), qPrintable(name));
}

// A birth before Britain and its colonies changed calendar in 1752 may carry a Julian date that
// puts the person in another sign; each such person must be in the table above to be checked.
void TstSignProfile::everyEarlyBirthHasItsOldStyleDate()
{
    for (SunSign sign : kAllSigns) {
        for (const FamousPerson &person : famousPeople(sign)) {
            if (person.year > 1752)
                continue;
            bool known = false;
            for (const OldStyleBirth &birth : kOldStyleBirths)
                known = known || QString::fromUtf8(birth.name) == QString::fromUtf8(person.name);
            QVERIFY2(known, person.name);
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
                           << QStringLiteral("Thomas Jefferson, Vincent van Gogh, Charlie "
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
