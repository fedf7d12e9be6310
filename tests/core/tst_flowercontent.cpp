/*
 * Tests the flower content of each sun sign. flowerProfile gives each sign's lucky flowers and
 * plants, a picture number, a story of one or two paragraphs, and two trait texts. flowerPicture
 * and flowerPicturePath map a picture number to its name and resource path. flowerReadingFor, fed
 * by sunSignOf(month, day), joins a date to its sign's profile. The tests pin the short values as
 * written, check the prose's form and length, and check that the twelve pictures and the twelve
 * signs match one to one.
 */
#include "tools/flower/content.h"
#include "tools/flower/reading.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace orbelle;
using namespace orbelle::flower;

// This lets SunSign serve as a QTest data column and a QFETCH type.
Q_DECLARE_METATYPE(orbelle::SunSign)

namespace {

// The profiles hold UTF-8 C strings, so each is turned into a QString before it is compared.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The sign's name or the creature or figure it is known by.
const char *const kSymbols[] = {"Ram",    "Bull",     "Twins",  "Crab", "Lion",         "Virgin",
                                "Scales", "Scorpion", "Archer", "Goat", "Water Bearer", "Fishes"};

} // namespace

class TstFlowerContent : public QObject
{
    Q_OBJECT

private slots:
    void shortValues_data();
    void shortValues();
    void proseHasItsFormAndLength_data();
    void proseHasItsFormAndLength();
    void openingsAreKept();
    void picturesAreOnePerSign();
    void readingFollowsTheSignOfTheDate_data();
    void readingFollowsTheSignOfTheDate();
};

void TstFlowerContent::shortValues_data()
{
    QTest::addColumn<SunSign>("sign");
    QTest::addColumn<QString>("flowers");
    QTest::addColumn<QString>("plants");
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("pictureName");

    // Each row is tagged with the sign's name; picture is the expected picture number, and
    // pictureName is the name flowerPicture gives for that number.
    const auto row = [](SunSign sign, const char *flowers, const char *plants, int picture,
                        const char *pictureName) {
        QTest::newRow(qPrintable(signName(sign)))
            << sign << QString::fromUtf8(flowers) << QString::fromUtf8(plants) << picture
            << QString::fromUtf8(pictureName);
    };
    row(SunSign::Aries, "Sweet Pea, Tiger Lilies, Daisies",
        "Onions, Hollyhock, Thorn-bearing Trees/Shrubs, Some Firs", 12, "Sweet Pea");
    row(SunSign::Taurus, "Poppy, Lilies",
        "cypress, Vine, Apple, Crab Apple, Pear, Fig, Citrus, Palms", 9, "Poppy");
    row(SunSign::Gemini, "Lily of the Valley, Red Roses, Azalea", "Fern, Nut-Bearing trees, Hazel",
        5, "Lily of the Valley");
    row(SunSign::Cancer, "Larkspur, White Roses, White Lilies", "Cabbage, Cow Parsley", 4,
        "Larkspur");
    row(SunSign::Leo, "Sunflower", "Palm, Bay, Laurel, Walnut, Olive, Citrus Trees", 11,
        "Sunflower");
    row(SunSign::Virgo, "Pansy, Blue Flowers", "Cherry, Nut Bearing Trees", 8, "Pansy");
    row(SunSign::Libra, "Rose, Red Tulips", "Plum, Ash, Poplar and Taurean Trees", 10, "Rose");
    row(SunSign::Scorpio, "Chyrsanthemum, Gardenias, Lilies",
        "Honey-Suckle, Cactus, Yew, Blackthorn, Bushy Shrubs", 2, "Chrysanthemum");
    row(SunSign::Sagittarius, "Narcissus, Carnations",
        "Blackberry, Thistle, Moss, Sage, Rush, Lime, Birch, Mulberry, Oak, Ash, Chestnut", 6,
        "Narcissus");
    row(SunSign::Capricorn, "Carnation, Poinsettia", "Pine, Elm, Yew, Willow, Aspen, Poplar", 1,
        "Carnation");
    row(SunSign::Aquarius, "Orchid", "Kiwi, Fruit Trees, Elderberry, Olive, Alder", 7, "Orchid");
    // The picture name need not appear word for word in the flower list: Pisces lists "Daffodils"
    // but its picture is "Daffodil".
    row(SunSign::Pisces, "Jonquil, Daffodils", "Willow, Fig, Trees growing near Water", 3,
        "Daffodil");
}

void TstFlowerContent::shortValues()
{
    QFETCH(SunSign, sign);
    QFETCH(QString, flowers);
    QFETCH(QString, plants);
    QFETCH(int, picture);
    QFETCH(QString, pictureName);

    const FlowerProfile &profile = flowerProfile(sign);
    QCOMPARE(profile.sign, sign);
    QCOMPARE(text(profile.luckyFlowers), flowers);
    QCOMPARE(text(profile.luckyPlants), plants);
    QCOMPARE(profile.pictureNumber, picture);
    // The name is looked up through the profile's number, so a wrong number fails here even when
    // the number check above passes.
    QCOMPARE(text(flowerPicture(picture).name), pictureName);
}

void TstFlowerContent::proseHasItsFormAndLength_data()
{
    QTest::addColumn<SunSign>("sign");
    QTest::addColumn<int>("paragraphs");
    for (SunSign sign : kAllSigns) {
        // These four signs have one-paragraph stories; the other eight have two.
        const bool single = sign == SunSign::Libra || sign == SunSign::Capricorn ||
                            sign == SunSign::Aquarius || sign == SunSign::Pisces;
        QTest::newRow(qPrintable(signName(sign))) << sign << (single ? 1 : 2);
    }
}

void TstFlowerContent::proseHasItsFormAndLength()
{
    QFETCH(SunSign, sign);
    QFETCH(int, paragraphs);
    const FlowerProfile &profile = flowerProfile(sign);
    const QString story = text(profile.flowerPlantText);
    const QString positive = text(profile.positiveTraits);
    const QString negative = text(profile.negativeTraits);

    // Paragraphs are joined by exactly one CR LF, and no other break appears.
    const QStringList parts = story.split(QStringLiteral("\r\n"));
    QCOMPARE(parts.size(), paragraphs);
    for (const QString &part : parts) {
        QVERIFY(!part.isEmpty());
        QVERIFY(!part.contains(QLatin1Char('\r')) && !part.contains(QLatin1Char('\n')));
        QVERIFY2(part.endsWith(QLatin1Char('.')), qPrintable(part));
    }
    for (const QString &trait : {positive, negative}) {
        QVERIFY(!trait.contains(QLatin1Char('\r')) && !trait.contains(QLatin1Char('\n')));
        QVERIFY(trait.endsWith(QLatin1Char('.')));
    }

    // The story's length includes its CR LF, two units for each break.
    QVERIFY2(story.size() >= 400 && story.size() <= 750, qPrintable(QString::number(story.size())));
    QVERIFY2(positive.size() >= 500 && positive.size() <= 1000,
             qPrintable(QString::number(positive.size())));
    QVERIFY2(negative.size() >= 330 && negative.size() <= 660,
             qPrintable(QString::number(negative.size())));

    // The story speaks about the sign; the traits speak to the reader.
    static const QRegularExpression secondPerson(QStringLiteral(R"(\b(you|your)\b)"),
                                                 QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(!secondPerson.match(story).hasMatch(), qPrintable(story));
    // A plain substring test, so "Rams" in the Aries story matches "Ram"; kSymbols is indexed by
    // signNumber - 1.
    QVERIFY(story.contains(signName(sign)) ||
            story.contains(QLatin1String(kSymbols[signNumber(sign) - 1])));
    // Both trait texts are addressed to the reader, so both must open with "You ".
    QVERIFY(positive.startsWith(QLatin1String("You ")));
    QVERIFY(negative.startsWith(QLatin1String("You ")));
}

void TstFlowerContent::openingsAreKept()
{
    // The split here gives Aries two paragraphs; the check below reads each of them.
    const QStringList aries = text(flowerProfile(SunSign::Aries).flowerPlantText).split("\r\n");
    QVERIFY(aries[0].startsWith(QLatin1String("Rams are well known for their energy levels")));
    QVERIFY(aries[1].startsWith(QLatin1String("Sweet pea flowers are also considered")));
    QVERIFY(text(flowerProfile(SunSign::Taurus).positiveTraits)
                .startsWith(QLatin1String("You are patient and enduring in nature")));
}

void TstFlowerContent::picturesAreOnePerSign()
{
    QList<int> numbers;
    for (const FlowerProfile &profile : flowerProfiles())
        numbers << profile.pictureNumber;
    // Once sorted, the numbers must read 1 to 12, so each picture is used once and none is
    // missing.
    std::sort(numbers.begin(), numbers.end());
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(numbers[i], i + 1);
        QCOMPARE(flowerPicture(i + 1).number, i + 1);
    }
    // The file name is the number padded to two digits plus the picture's name, lower-cased and
    // hyphenated: picture 12, "Sweet Pea", gives 12-sweet-pea.svg.
    QCOMPARE(flowerPicturePath(12), QStringLiteral(":/orbelle/pictures/flowers/12-sweet-pea.svg"));
    QCOMPARE(flowerPicturePath(1), QStringLiteral(":/orbelle/pictures/flowers/01-carnation.svg"));
}

void TstFlowerContent::readingFollowsTheSignOfTheDate_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<SunSign>("sign");
    QTest::addColumn<int>("picture");
    // These are days on each side of a sign change; 29 February is still Pisces, because sunSignOf
    // takes only the month and day.
    QTest::newRow("18 February") << 2 << 18 << SunSign::Aquarius << 7;
    QTest::newRow("19 February") << 2 << 19 << SunSign::Pisces << 3;
    QTest::newRow("29 February") << 2 << 29 << SunSign::Pisces << 3;
    QTest::newRow("19 January") << 1 << 19 << SunSign::Capricorn << 1;
    QTest::newRow("20 January") << 1 << 20 << SunSign::Aquarius << 7;
    QTest::newRow("20 December") << 12 << 20 << SunSign::Sagittarius << 6;
    QTest::newRow("21 December") << 12 << 21 << SunSign::Capricorn << 1;
    QTest::newRow("21 March") << 3 << 21 << SunSign::Aries << 12;
}

void TstFlowerContent::readingFollowsTheSignOfTheDate()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(SunSign, sign);
    QFETCH(int, picture);
    const FlowerReading reading = flowerReadingFor(sunSignOf(month, day));
    QCOMPARE(reading.sign, sign);
    QCOMPARE(reading.profile.pictureNumber, picture);
    // The reading must carry the same flowers as the profile looked up directly for that sign.
    QCOMPARE(reading.profile.luckyFlowers, flowerProfile(sign).luckyFlowers);
}

// QTEST_GUILESS_MAIN makes a QCoreApplication, so these content tests run with no GUI platform.
QTEST_GUILESS_MAIN(TstFlowerContent)
#include "tst_flowercontent.moc"
