/*
 * Checks the yoga content tables against fixed expectations: the asana catalogue, each sign's
 * recommended list and label names, report headings, sign profiles and picture resources. Helpers
 * turn the catalogue's UTF-8 C strings into QStrings and check text shape: either one paragraph
 * without line breaks, or n numbered points joined by CR LF. Each _data function feeds rows to the
 * test of the same name, which fetches them; the other tests walk the catalogue or kAllSigns
 * directly. The last two tests read the procedure texts themselves, cross-checking references to
 * other asanas and where the hands are within a single step.
 */
#include "tools/yoga/content.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cstring>

using namespace orbelle;
using namespace orbelle::yoga;

// Registers both enums so they can serve as data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(orbelle::SunSign)
Q_DECLARE_METATYPE(orbelle::yoga::AsanaId)

namespace {

// Every text comparison below goes through this, so all catalogue strings are read as UTF-8.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// True only for a non-null, non-empty string with no CR or LF; a null pointer fails here before
// strlen sees it.
bool isOneParagraph(const char *utf8)
{
    return utf8 && std::strlen(utf8) > 0 && !std::strchr(utf8, '\r') && !std::strchr(utf8, '\n');
}

// Empty when the text is n points "1. " to "n. " joined by CR LF, else what is wrong.
QString numberingFault(const char *utf8, int count)
{
    const QString all = text(utf8);
    // Splitting on CR LF only leaves a bare LF or CR inside a point, where the loop below catches
    // it.
    const QStringList points = all.split(QStringLiteral("\r\n"));
    // An empty text splits into one empty point, so a count of 1 passes this size check but then
    // fails the number check.
    if (points.size() != count)
        return QStringLiteral("%1 points instead of %2").arg(points.size()).arg(count);
    for (int i = 0; i < points.size(); ++i) {
        const QString &point = points[i];
        // Points must count up from 1 in order; for a count of 3 the prefixes are "1. ", "2. " and
        // "3. ".
        const QString number = QStringLiteral("%1. ").arg(i + 1);
        if (!point.startsWith(number))
            return QStringLiteral("point %1 does not begin with \"%2\"").arg(i + 1).arg(number);
        // Rejects a point that holds nothing but its number, and any point with a lone CR or LF.
        if (point.size() <= number.size() || point.contains(QLatin1Char('\n')) ||
            point.contains(QLatin1Char('\r')))
            return QStringLiteral("point %1 is empty or holds a stray break").arg(i + 1);
    }
    // Returns a null QString, so callers treat isEmpty() as success.
    return {};
}

// Keeps the order of the IDs, so comparing lists checks order as well as membership.
QStringList displayNames(const std::vector<AsanaId> &asanas)
{
    QStringList names;
    for (AsanaId id : asanas)
        names << text(asanaEntry(id).displayName);
    return names;
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows for the slot without
// that suffix.
class TstYogaContent : public QObject
{
    Q_OBJECT

private slots:
    void catalogueForms_data();
    void catalogueForms();
    void sarvangasanaOpensAsWritten();
    void recommendedLists_data();
    void recommendedLists();
    void fiftyNinePairsEachEndingWithSavasana();
    void fourAsanasBelongToOneSignEach();
    void reportHeadingsAndTheirSignVariants();
    void signProfiles_data();
    void signProfiles();
    void everyAsanaHasItsPicture();
    void postureNamedElsewhereIsDescribedAlike();
    void handsAreInOnePlaceAtATime();
};

void TstYogaContent::catalogueForms_data()
{
    QTest::addColumn<AsanaId>("id");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("englishName");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("points"); // 0: one paragraph

    // Row tags are the asana numbers in order, and catalogueForms compares each tag with
    // asanaNumber.
    QTest::newRow("1") << AsanaId::Sarvangasana << "Sarvangasana"
                       << "Shoulder Stand Pose" << 4 << 4;
    QTest::newRow("2") << AsanaId::Makarasana << "Makarasana"
                       << "Crocodile Pose" << 5 << 3;
    QTest::newRow("3") << AsanaId::Savasana << "Savasana"
                       << "Corpse Pose" << 4 << 5;
    QTest::newRow("4") << AsanaId::Halasana << "Halasana"
                       << "Plough Posture" << 5 << 3;
    QTest::newRow("5") << AsanaId::Padmasana << "Padmasana"
                       << "Lotus Pose" << 6 << 0;
    QTest::newRow("6") << AsanaId::Dhanurasana << "Dhanurasana"
                       << "Bow Pose" << 8 << 4;
    QTest::newRow("7") << AsanaId::Bhujangasana << "Bhujangasana"
                       << "Half- Cobra Pose" << 6 << 0;
    QTest::newRow("8") << AsanaId::Paschimottasana << "Paschimottasana"
                       << "Forward Bend Pose" << 7 << 4;
    QTest::newRow("9") << AsanaId::YogaMudra << "Yoga Mudra"
                       << "Scaling Pose" << 6 << 5;
    QTest::newRow("10") << AsanaId::Naukasana << "Naukasana"
                        << "Boat Pose" << 6 << 3;
    QTest::newRow("11") << AsanaId::Mayurasana << "Mayurasana"
                        << "Feathered Peacock Pose" << 6 << 5;
    QTest::newRow("12") << AsanaId::Vajrasana << "Vajrasana"
                        << "Thunderbolt Pose" << 5 << 0;
    QTest::newRow("13") << AsanaId::Simhasana << "Simhasana"
                        << "Lion Pose" << 6 << 3;
    QTest::newRow("14") << AsanaId::Garudasana << "Garudasana"
                        << "Eagle Pose" << 6 << 0;
}

void TstYogaContent::catalogueForms()
{
    QFETCH(AsanaId, id);
    QFETCH(QString, displayName);
    QFETCH(QString, englishName);
    QFETCH(int, steps);
    QFETCH(int, points);

    // The catalogue is in its numbered order, so entry n is picture n.
    const AsanaEntry &entry = asanaCatalogue()[std::size_t(asanaNumber(id) - 1)];
    QCOMPARE(entry.id, id);
    // asanaEntry must return a reference into the catalogue itself, hence the comparison of
    // addresses.
    QCOMPARE(&asanaEntry(id), &entry);
    // Ties the row tag to the asana's number, so a reordered enum or table fails here.
    QCOMPARE(QString::number(asanaNumber(id)), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(text(entry.displayName), displayName);
    QCOMPARE(text(entry.englishName), englishName);

    QVERIFY2(isOneParagraph(entry.definition), "definition");
    QVERIFY2(isOneParagraph(entry.contradiction), "contradiction");
    // The procedure must have exactly steps numbered points; for Sarvangasana that is four.
    const QString procedureFault = numberingFault(entry.procedure, steps);
    QVERIFY2(procedureFault.isEmpty(), qPrintable("procedure: " + procedureFault));
    // A row value of 0 selects the one-paragraph form; any other value is the required point
    // count.
    if (points == 0) {
        QVERIFY2(isOneParagraph(entry.benefits), "benefits");
    } else {
        const QString benefitsFault = numberingFault(entry.benefits, points);
        QVERIFY2(benefitsFault.isEmpty(), qPrintable("benefits: " + benefitsFault));
    }

    // A contradiction names who should leave the posture out or take it with care.
    QVERIFY2(text(entry.contradiction).size() > 80, "contradiction too short");
}

void TstYogaContent::sarvangasanaOpensAsWritten()
{
    const AsanaEntry &entry = asanaEntry(AsanaId::Sarvangasana);
    // Pins the opening words so that a swapped text is caught, not only a text of the wrong shape.
    QVERIFY(text(entry.definition)
                .startsWith(
                    QLatin1String("Sarvanga is a Sanskrit term, which means the entire body.")));
    // The first step must end in CR LF, confirming the separator directly after point 1.
    QVERIFY(text(entry.procedure).startsWith(QLatin1String("1. Lie down flat on the floor.\r\n")));
    // Four benefit points, counted with the same CR LF split that numberingFault uses.
    QCOMPARE(text(entry.benefits).split(QStringLiteral("\r\n")).size(), 4);
}

void TstYogaContent::recommendedLists_data()
{
    QTest::addColumn<SunSign>("sign");
    QTest::addColumn<QStringList>("asanas");
    QTest::addColumn<QStringList>("labels");

    // Asanas are compared by display name and in order; the labels are what asanaLabelName returns
    // for each asana under this sign.
    QTest::newRow("Aries") << SunSign::Aries
                           << QStringList{"Sarvangasana", "Makarasana", "Savasana"}
                           << QStringList{"lblSarvaangaasanaaAries", "lblMakaraasanaaAries",
                                          "lblSavaasanaaAries"};
    QTest::newRow("Taurus") << SunSign::Taurus
                            << QStringList{"Sarvangasana", "Halasana", "Savasana"}
                            << QStringList{"lblSarvaangaasanaaTaurus", "lblHaalaasanaaTaurus",
                                           "lblSavaasanaaTaurus"};
    QTest::newRow("Gemini") << SunSign::Gemini
                            << QStringList{"Padmasana", "Makarasana", "Dhanurasana", "Sarvangasana",
                                           "Savasana"}
                            << QStringList{"lblPadmaasanaaGemini", "lblMakaraasanaaGemini",
                                           "lblDhanuraasanaaGemini", "lblSarvaangaasanaaGemini",
                                           "lblSavaasanaaGemini"};
    QTest::newRow("Cancer") << SunSign::Cancer
                            << QStringList{"Bhujangasana", "Paschimottasana", "Dhanurasana",
                                           "Padmasana", "Savasana"}
                            << QStringList{"lblBhujangaasanaaCancer", "lblPaschimottasanaaCancer",
                                           "lblDhanuraasanaaCancer", "lblPadmaasanaaCancer",
                                           "lblSavaasanaaCancer"};
    // Leo's Bhujangasana label is spelled unlike the other signs' labels, so the label depends on
    // the sign as well as the asana.
    QTest::newRow("Leo") << SunSign::Leo
                         << QStringList{"Yoga Mudra", "Bhujangasana", "Naukasana", "Savasana"}
                         << QStringList{"lblYogaMudraLeo", "lblBhujangaasaanaLeo",
                                        "lblNaukaasanaaLeo", "lblSavaasanaaLeo"};
    QTest::newRow("Virgo") << SunSign::Virgo
                           << QStringList{"Sarvangasana", "Halasana", "Dhanurasana", "Bhujangasana",
                                          "Savasana"}
                           << QStringList{"lblSarvaangaasanaaVirgo", "lblHaalaasanaaVirgo",
                                          "lblDhanuraasanaaVirgo", "lblBhujangaasanaaVirgo",
                                          "lblSavaasanaaVirgo"};
    QTest::newRow("Libra") << SunSign::Libra
                           << QStringList{"Sarvangasana", "Padmasana", "Yoga Mudra", "Savasana"}
                           << QStringList{"lblSarvaangaasanaaLibra", "lblPadmaasanaaLibra",
                                          "lblYogaMudraLibra", "lblSavaasanaaLibra"};
    QTest::newRow("Scorpio") << SunSign::Scorpio
                             << QStringList{"Sarvangasana", "Bhujangasana", "Mayurasana",
                                            "Dhanurasana", "Savasana"}
                             << QStringList{"lblSarvaangaasanaaScorpio", "lblBhujangaasanaaScorpio",
                                            "lblMayuraasanaaScorpio", "lblDhanuraasanaaScorpio",
                                            "lblSavaasanaaScorpio"};
    QTest::newRow("Sagittarius") << SunSign::Sagittarius
                                 << QStringList{"Sarvangasana", "Vajrasana", "Mayurasana",
                                                "Bhujangasana", "Savasana"}
                                 << QStringList{
                                        "lblSarvaangaasanaaSagittarius",
                                        "lblVajraasanaaSagittarius", "lblMayuraasanaaSagittarius",
                                        "lblBhujangaasanaaSagittarius", "lblSavaasanaaSagittarius"};
    QTest::newRow("Capricorn") << SunSign::Capricorn
                               << QStringList{"Sarvangasana", "Dhanurasana", "Paschimottasana",
                                              "Bhujangasana", "Simhasana",   "Padmasana",
                                              "Savasana"}
                               << QStringList{
                                      "lblSarvaangaasanaaCapricorn",   "lblDhanuraasanaaCapricorn",
                                      "lblPaschimottaasanaaCapricorn", "lblBhujangaasanaaCapricorn",
                                      "lblSimhaasanaaCapricorn",       "lblPadmaasanaaCapricorn",
                                      "lblSavaasanaaCapricorn"};
    QTest::newRow("Aquarius") << SunSign::Aquarius
                              << QStringList{"Sarvangasana", "Dhanurasana", "Paschimottasana",
                                             "Bhujangasana", "Padmasana",   "Savasana"}
                              << QStringList{
                                     "lblSarvaangaasanaaAquarius",   "lblDhanuraasanaaAquarius",
                                     "lblPaschimottaasanaaAquarius", "lblBhujangaasanaaAquarius",
                                     "lblPadmaasanaaAquarius",       "lblSavaasanaaAquarius"};
    // Here Yoga Mudra's label carries an extra 'a' that the Leo and Libra labels do not.
    QTest::newRow("Pisces") << SunSign::Pisces
                            << QStringList{"Sarvangasana", "Makarasana", "Bhujangasana",
                                           "Garudasana",   "Mayurasana", "Yoga Mudra",
                                           "Savasana"}
                            << QStringList{"lblSarvaangaasanaaPisces", "lblMakaraasanaaPisces",
                                           "lblBhujangaasanaaPisces",  "lblGarudaasanaaPisces",
                                           "lblMayuraasanaaPisces",    "lblYogaMudraaPisces",
                                           "lblSavaasanaaPisces"};
}

void TstYogaContent::recommendedLists()
{
    QFETCH(SunSign, sign);
    QFETCH(QStringList, asanas);
    QFETCH(QStringList, labels);
    // Display names and labels both come from this one vector, so both lists follow the same
    // order.
    const std::vector<AsanaId> recommended = recommendedAsanas(sign);
    QCOMPARE(displayNames(recommended), asanas);
    QStringList names;
    for (AsanaId id : recommended)
        names << asanaLabelName(id, sign);
    QCOMPARE(names, labels);
}

void TstYogaContent::fiftyNinePairsEachEndingWithSavasana()
{
    // The recommendedLists rows add up to 3+3+5+5+4+5+4+5+5+7+6+7 = 59 sign and asana pairs.
    std::size_t pairs = 0;
    for (SunSign sign : kAllSigns) {
        const std::vector<AsanaId> asanas = recommendedAsanas(sign);
        // Between 3 and 7 per sign, matching the shortest rows (Aries, Taurus) and the longest
        // (Capricorn, Pisces).
        QVERIFY(asanas.size() >= 3 && asanas.size() <= 7);
        // Savasana must close every list, not just appear somewhere in it.
        QCOMPARE(asanas.back(), AsanaId::Savasana);
        pairs += asanas.size();
    }
    QCOMPARE(pairs, std::size_t(59));
}

void TstYogaContent::fourAsanasBelongToOneSignEach()
{
    // Each of these asanas must appear in its owner's list and in no other sign's list.
    const std::pair<AsanaId, SunSign> only[] = {
        {AsanaId::Naukasana, SunSign::Leo},
        {AsanaId::Vajrasana, SunSign::Sagittarius},
        {AsanaId::Simhasana, SunSign::Capricorn},
        {AsanaId::Garudasana, SunSign::Pisces},
    };
    for (const auto &[asana, owner] : only) {
        for (SunSign sign : kAllSigns) {
            const std::vector<AsanaId> list = recommendedAsanas(sign);
            const bool listed = std::find(list.begin(), list.end(), asana) != list.end();
            // Comparing booleans catches both a missing entry in the owner's list and a stray
            // entry under another sign.
            QCOMPARE(listed, sign == owner);
        }
    }
}

void TstYogaContent::reportHeadingsAndTheirSignVariants()
{
    // Index n-1 holds the heading for asana number n, so the array follows catalogue order.
    const char *headings[] = {
        "Sarvaangaasanaa :-", "Makaraasanaa :-",  "Savaasanaa :-",     "Haalaasanaa :-",
        "Padmaasanaa :-",     "Dhanuraasanaa :-", "Bhujangaasanaa :-", "Paschimottaasanaa :-",
        "Yoga Mudra :-",      "Naukaasanaa :-",   "Mayuraasanaa :-",   "Vajraasanaa :-",
        "Simhaasanaa :-",     "Garudaasanaa :-",
    };
    // AsanaId(n) relies on the enum values being the numbers 1..kAsanaCount; under Virgo every
    // heading must take this standard form.
    for (int n = 1; n <= kAsanaCount; ++n)
        QCOMPARE(asanaHeading(AsanaId(n), SunSign::Virgo), QString::fromLatin1(headings[n - 1]));
    // The remaining checks pin spellings that change with the sign: Bhujangasana and
    // Paschimottasana vary, and Yoga Mudra gains an 'a' under Pisces but not under Libra.
    QCOMPARE(asanaHeading(AsanaId::Bhujangasana, SunSign::Leo),
             QStringLiteral("Bhujangaasaana :-"));
    QCOMPARE(asanaHeading(AsanaId::Bhujangasana, SunSign::Pisces),
             QStringLiteral("Bhujangaasanaa :-"));
    QCOMPARE(asanaHeading(AsanaId::Paschimottasana, SunSign::Cancer),
             QStringLiteral("Paschimottasanaa :-"));
    QCOMPARE(asanaHeading(AsanaId::Paschimottasana, SunSign::Capricorn),
             QStringLiteral("Paschimottaasanaa :-"));
    QCOMPARE(asanaHeading(AsanaId::YogaMudra, SunSign::Pisces), QStringLiteral("Yoga Mudraa :-"));
    QCOMPARE(asanaHeading(AsanaId::YogaMudra, SunSign::Libra), QStringLiteral("Yoga Mudra :-"));
}

void TstYogaContent::signProfiles_data()
{
    QTest::addColumn<SunSign>("sign");
    // Values are compared exactly as written, including joined forms such as "8 and 9" and "Blue,
    // Violet".
    QTest::addColumn<QStringList>("values");
    // Element, lucky number, colour, day, compatibility, birthstone, quality.
    QTest::newRow("Aries") << SunSign::Aries
                           << QStringList{
                                  "Fire",    "9",       "Red", "Tuesday", "Leo and Sagittarius",
                                  "Diamond", "Cardinal"};
    QTest::newRow("Taurus") << SunSign::Taurus
                            << QStringList{
                                   "Earth",   "6",    "Green", "Friday", "Capricorn and Virgo",
                                   "Emerald", "Fixed"};
    QTest::newRow("Gemini") << SunSign::Gemini
                            << QStringList{
                                   "Air",   "5",      "Yellow", "Wednesday", "Aquarius and Libra",
                                   "Agate", "Mutable"};
    QTest::newRow("Cancer") << SunSign::Cancer
                            << QStringList{
                                   "Water", "2",       "Silver", "Monday", "Pisces and Scorpio",
                                   "Pearl", "Cardinal"};
    QTest::newRow("Leo") << SunSign::Leo
                         << QStringList{
                                "Fire", "8 and 9", "Gold", "Sunday", "Aries and Sagittarius",
                                "Ruby", "Fixed"};
    QTest::newRow("Virgo")
        << SunSign::Virgo
        << QStringList{"Earth",    "3 and 5", "Blue", "Wednesday", "Capricorn and Taurus",
                       "Sapphire", "Mutable"};
    QTest::newRow("Libra") << SunSign::Libra
                           << QStringList{
                                  "Air",  "6 and 9", "Blue", "Friday", "Aquarius and Gemini",
                                  "Opal", "Cardinal"};
    QTest::newRow("Scorpio") << SunSign::Scorpio
                             << QStringList{"Water",   "2 and 4",           "Burgundy and Black",
                                            "Tuesday", "Cancer and Pisces", "Topaz",
                                            "Fixed"};
    QTest::newRow("Sagittarius") << SunSign::Sagittarius
                                 << QStringList{"Fire",          "5 and 7",   "Purple", "Thursday",
                                                "Aries and Leo", "Turquoise", "Mutable"};
    QTest::newRow("Capricorn") << SunSign::Capricorn
                               << QStringList{"Earth",    "8 and 2",          "Brown",
                                              "Saturday", "Taurus and Virgo", "Garnet",
                                              "Cardinal"};
    QTest::newRow("Aquarius") << SunSign::Aquarius
                              << QStringList{"Air",       "1 and 7",          "Blue, Violet",
                                             "Wednesday", "Taurus and Virgo", "Amethyst",
                                             "Fixed"};
    QTest::newRow("Pisces") << SunSign::Pisces
                            << QStringList{"Water",  "2 and 6",          "Sea green",
                                           "Friday", "Taurus and Virgo", "Aquamarine",
                                           "Mutable"};
}

void TstYogaContent::signProfiles()
{
    QFETCH(SunSign, sign);
    QFETCH(QStringList, values);
    // The profile is returned by reference and must carry the sign it was asked for; its element
    // must also equal elementName(elementOf(sign)).
    const SignProfile &p = signProfile(sign);
    QCOMPARE(p.sign, sign);
    // Fields are listed in the same order as the data rows, so one list comparison checks all
    // seven.
    const QStringList actual{text(p.element),  text(p.luckyNumber),   text(p.luckyColour),
                             text(p.luckyDay), text(p.compatibility), text(p.birthstone),
                             text(p.quality)};
    QCOMPARE(actual, values);
    // The profile's element is the one the Health constitution texts are chosen by.
    QCOMPARE(text(p.element), elementName(elementOf(sign)));
}

void TstYogaContent::everyAsanaHasItsPicture()
{
    // Paths are Qt resource paths with a two-digit number prefix; asana 7 must begin with
    // ":/orbelle/pictures/asanas/07-".
    for (int n = 1; n <= kAsanaCount; ++n) {
        const QString path = asanaPicturePath(AsanaId(n));
        QVERIFY2(
            path.startsWith(
                QStringLiteral(":/orbelle/pictures/asanas/%1-").arg(n, 2, 10, QLatin1Char('0'))),
            qPrintable(path));
        // QFile::exists resolves ":/" paths, so this confirms the picture is built into the
        // resources.
        QVERIFY2(QFile::exists(path), qPrintable(path));
    }
    // The picture name joins the display name and the English name as "display (English)".
    QCOMPARE(asanaPictureName(AsanaId::Bhujangasana),
             QStringLiteral("Bhujangasana (Half- Cobra Pose)"));
}

// "Sit back on your heels, as in Vajrasana" sends the reader to another asana; that asana must
// then describe the same position, and every asana a text sends the reader to must exist.
void TstYogaContent::postureNamedElsewhereIsDescribedAlike()
{
    // Maps each display name to its procedure text; the references below are looked up by display
    // name.
    QHash<QString, QString> procedures;
    for (const AsanaEntry &entry : asanaCatalogue())
        procedures.insert(text(entry.displayName), text(entry.procedure));

    // Captures the three words before ", as in X" along with the asana X; those three words must
    // then appear in X's procedure.
    static const QRegularExpression asIn(QStringLiteral(R"(\b(\w+ \w+ \w+), as in (\w+))"));
    // "rest in" or "sit in" followed by a word ending in "asana" only has to name an existing
    // entry.
    static const QRegularExpression restIn(QStringLiteral(R"(\b(?:rest|sit) in (\w+asana)\b)"));
    int references = 0;
    for (const AsanaEntry &entry : asanaCatalogue()) {
        // Searches definition, procedure and contradiction; benefits are not scanned for
        // references.
        for (const char *field : {entry.definition, entry.procedure, entry.contradiction}) {
            const QString all = text(field);
            // The counter rises once per match across both patterns.
            for (auto match = asIn.globalMatch(all); match.hasNext(); ++references) {
                const QRegularExpressionMatch m = match.next();
                QVERIFY2(procedures.contains(m.captured(2)), qPrintable(m.captured()));
                // A plain substring check: the three-word phrase must occur word for word in the
                // named asana's procedure.
                QVERIFY2(procedures.value(m.captured(2)).contains(m.captured(1)),
                         qPrintable(text(entry.displayName) + ": " + m.captured()));
            }
            for (auto match = restIn.globalMatch(all); match.hasNext(); ++references) {
                const QString named = match.next().captured(1);
                QVERIFY2(procedures.contains(named), qPrintable(named));
            }
        }
    }
    // At least one reference must be found, so patterns that match nothing cannot pass unnoticed.
    QVERIFY(references > 0);
}

// One step cannot press the palms into the floor and hold the back with the same hands; when a
// step does both, it says which comes first.
void TstYogaContent::handsAreInOnePlaceAtATime()
{
    // One pattern finds palms on the floor and the other finds hands supporting the back; a step
    // matching both is checked below.
    static const QRegularExpression onFloor(
        QStringLiteral(R"(palms (?:down|into the floor|on the floor|press))"));
    static const QRegularExpression onBack(
        QStringLiteral(R"(support(?:ing)? (?:your|the) (?:lower )?back)"));
    for (const AsanaEntry &entry : asanaCatalogue()) {
        // Works step by step, since each CR LF separated point is one step.
        for (const QString &step : text(entry.procedure).split(QStringLiteral("\r\n"))) {
            const QRegularExpressionMatch floor = onFloor.match(step);
            const QRegularExpressionMatch back = onBack.match(step);
            // Only steps that name both hand positions are checked.
            if (!floor.hasMatch() || !back.hasMatch())
                continue;
            // Takes the text from the start of the floor phrase up to the start of the back
            // phrase.
            const QString between =
                step.mid(floor.capturedStart(), back.capturedStart() - floor.capturedStart());
            // Passes only when the floor phrase comes first with a "then" between, as in "press
            // your palms into the floor, then support your back".
            QVERIFY2(back.capturedStart() > floor.capturedStart() &&
                         between.contains(QLatin1String("then")),
                     qPrintable(text(entry.displayName) + ": " + step));
        }
    }
}

QTEST_GUILESS_MAIN(TstYogaContent)
#include "tst_yogacontent.moc"
