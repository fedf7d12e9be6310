/*
 * Checks the twelve fruit profiles and the functions that turn a choice into a fruit, a picture
 * path and a reading. Fruit indices run from 0 to 11 for the profile table, the command-line
 * choice and the reading. fruitPicturePath() instead takes 1 to 12 and returns an empty string
 * outside that range. The prose checks split each interpretation into lower-case words with
 * wordsOf() and compare openings and five-word runs across all fruits, so editing one reading can
 * make another fail.
 */
#include "tools/fruit/content.h"
#include "tools/fruit/reading.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>

#include <optional>

using namespace orbelle::fruit;

// Lets a data column hold std::optional<int>, where an empty optional means the choice is refused.
Q_DECLARE_METATYPE(std::optional<int>)

class TstFruitContent : public QObject
{
    Q_OBJECT

private slots:
    void fruitsAndPictures_data();
    void fruitsAndPictures();
    void interpretationsHaveTheirForm();
    void readingsOpenTheirOwnWay();
    void noTwoReadingsShareAPhrase();
    void choiceOnTheCommandLine_data();
    void choiceOnTheCommandLine();
    void refusalListsTheTwelve();
    void readingText();
};

void TstFruitContent::fruitsAndPictures_data()
{
    QTest::addColumn<int>("fruit");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("picture");
    // Each row holds a fruit's displayed name and its picture file stem, in profile order. Both
    // are listed because the name cannot always be turned into the stem, as index 8 shows.
    const char *rows[][2] = {
        {"Apple", "apple"},   {"Banana", "banana"},   {"Black Grapes", "black-grapes"},
        {"Cherry", "cherry"}, {"Coconut", "coconut"}, {"Custard Apple", "custard-apple"},
        {"Mango", "mango"},   {"Orange", "orange"},   {"Paneapple", "pineapple"},
        {"Papaya", "papaya"}, {"Peach", "peach"},     {"Pear", "pear"},
    };
    for (int fruit = 0; fruit < 12; ++fruit)
        QTest::newRow(rows[fruit][0]) << fruit << rows[fruit][0]
                                      << QStringLiteral(":/orbelle/pictures/fruits/%1.svg")
                                             .arg(QLatin1String(rows[fruit][1]));
}

void TstFruitContent::fruitsAndPictures()
{
    QFETCH(int, fruit);
    QFETCH(QString, name);
    QFETCH(QString, picture);
    QCOMPARE(QString::fromUtf8(fruitProfiles()[std::size_t(fruit)].name), name);
    // Fruit k shows picture k + 1, and the picture is compiled in and decodes.
    QCOMPARE(fruitPicturePath(fruit + 1), picture);
    // The ":/" prefix reads from Qt's resource system, so this fails if the file is not compiled
    // into the resources or does not parse as SVG.
    QVERIFY2(QSvgRenderer(picture).isValid(), qPrintable(picture));
}

void TstFruitContent::interpretationsHaveTheirForm()
{
    static const QRegularExpression secondPerson(QStringLiteral(R"(\b(you|your)\b)"),
                                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression thirdPerson(QStringLiteral(R"(\b(he|she|him|his|hers)\b)"),
                                                QRegularExpression::CaseInsensitiveOption);
    for (const FruitProfile &fruit : fruitProfiles()) {
        const QString text = QString::fromUtf8(fruit.interpretation);
        // The length counts QString units; the failure message gives the fruit name and that
        // length.
        QVERIFY2(text.size() >= 550 && text.size() <= 640,
                 qPrintable(QStringLiteral("%1: %2").arg(fruit.name).arg(text.size())));
        QVERIFY2(!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')),
                 fruit.name);
        QVERIFY2(text.endsWith(QLatin1Char('.')), fruit.name);
        // At least five separate "you" or "your" matches, and no third-person pronoun, so each
        // reading speaks to the reader directly.
        QVERIFY2(text.count(secondPerson) >= 5, fruit.name);
        QVERIFY2(!text.contains(thirdPerson), fruit.name);
    }
    QVERIFY(QString::fromUtf8(fruitProfiles()[0].interpretation)
                .startsWith("If you have a liking for the sweet and juicy apple"));
    // Picture numbers start at 1, so 0 and 13 lie just outside the valid range.
    QCOMPARE(fruitPicturePath(0), QString());
    QCOMPARE(fruitPicturePath(13), QString());
}

namespace {

QStringList wordsOf(const char *text)
{
    // Apostrophes count as word characters, so "you're" stays one word. The text is lower-cased
    // before matching, so every word returned is lower case.
    static const QRegularExpression word(QStringLiteral("[\\w']+"));
    QStringList words;
    for (auto match = word.globalMatch(QString::fromUtf8(text).toLower()); match.hasNext();)
        words.append(match.next().captured());
    return words;
}

} // namespace

// Twelve readings built on one template ("If ..., you are a ... person") read like a form; each
// fruit opens in its own way, and the one "If" opening belongs to the apple.
void TstFruitContent::readingsOpenTheirOwnWay()
{
    // Matches, for example, "you are a sweet, loyal and caring person". That is one to four words,
    // each optionally followed by a comma, then an optional "and", then a last word before
    // "person".
    static const QRegularExpression templated(
        QStringLiteral(R"(\byou are an? (?:[\w-]+,? ){1,4}(?:and )?[\w-]+ person\b)"),
        QRegularExpression::CaseInsensitiveOption);
    QSet<QString> openings;
    int ifOpenings = 0;
    int templates = 0;
    for (const FruitProfile &fruit : fruitProfiles()) {
        // The first three words joined by spaces. Every fruit's opening must differ, and exactly
        // one may begin with "if".
        const QString opening = wordsOf(fruit.interpretation).mid(0, 3).join(u' ');
        QVERIFY2(!openings.contains(opening), qPrintable(opening));
        openings.insert(opening);
        if (opening.startsWith(QLatin1String("if ")))
            ++ifOpenings;
        if (QString::fromUtf8(fruit.interpretation).contains(templated))
            ++templates;
    }
    QCOMPARE(ifOpenings, 1);
    QVERIFY2(templates <= 1, qPrintable(QString::number(templates)));
}

// Banana, Custard Apple and Peach once said the same thing in the same words; a reader who
// tries two fruits should meet two characters.
void TstFruitContent::noTwoReadingsShareAPhrase()
{
    // Each run of five consecutive words counts as a phrase, so a reading of 100 words yields 96
    // runs.
    constexpr int kRun = 5;
    QHash<QString, QString> seen; // run of words -> fruit that used it first
    for (const FruitProfile &fruit : fruitProfiles()) {
        const QStringList words = wordsOf(fruit.interpretation);
        // Runs are gathered per fruit first, so a phrase repeated inside one reading is not
        // flagged against itself. seen.value(run) names the earlier fruit in the failure message.
        QSet<QString> own;
        for (qsizetype i = 0; i + kRun <= words.size(); ++i)
            own.insert(words.mid(i, kRun).join(u' '));
        for (const QString &run : own) {
            QVERIFY2(
                !seen.contains(run),
                qPrintable(QStringLiteral("%1 and %2: %3").arg(seen.value(run), fruit.name, run)));
            seen.insert(run, QString::fromUtf8(fruit.name));
        }
    }
}

void TstFruitContent::choiceOnTheCommandLine_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::optional<int>>("fruit");
    QTest::newRow("first number") << "0" << std::optional<int>(0);
    QTest::newRow("last number") << "11" << std::optional<int>(11);
    QTest::newRow("leading zero") << "08" << std::optional<int>(8);
    QTest::newRow("name as shown") << "Paneapple" << std::optional<int>(8);
    QTest::newRow("any case") << "bLACK gRAPES" << std::optional<int>(2);
    QTest::newRow("two words") << "custard apple" << std::optional<int>(5);
    // Numbers past 11 or below 0 are refused. So are a name not exactly as displayed, a name with
    // a trailing space, and an empty string.
    QTest::newRow("past the last") << "12" << std::optional<int>();
    QTest::newRow("negative") << "-1" << std::optional<int>();
    QTest::newRow("not as shown") << "Pineapple" << std::optional<int>();
    QTest::newRow("part of a name") << "Apple " << std::optional<int>();
    QTest::newRow("empty") << "" << std::optional<int>();
}

void TstFruitContent::choiceOnTheCommandLine()
{
    QFETCH(QString, typed);
    QFETCH(std::optional<int>, fruit);
    QCOMPARE(fruitFromChoice(typed), fruit);
}

void TstFruitContent::refusalListsTheTwelve()
{
    const QString message = fruitChoiceRefusal();
    // The refusal message must contain each "index name" pair, such as "8 Paneapple".
    for (int fruit = 0; fruit < kFruitCount; ++fruit)
        QVERIFY(message.contains(
            QStringLiteral("%1 %2").arg(fruit).arg(fruitProfiles()[std::size_t(fruit)].name)));
}

void TstFruitContent::readingText()
{
    // The expected layout is a heading line, the displayed name, the interpretation and a final
    // newline. An index past 11 gives an empty string.
    QCOMPARE(fruitReadingText(8), QStringLiteral("Fruit Astrology Interpretation\nPaneapple\n") +
                                      QString::fromUtf8(fruitProfiles()[8].interpretation) +
                                      QLatin1Char('\n'));
    QCOMPARE(fruitReadingText(12), QString());
}

QTEST_APPLESS_MAIN(TstFruitContent)
#include "tst_fruitcontent.moc"
