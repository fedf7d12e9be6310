/*
 * Tests the scramble routines in two forms: ScrambleText and UnscrambleText work on QString, while
 * scrambleCodes and unscrambleCodes work on bytes, with toWindows1252 and fromWindows1252
 * converting between the two. Scrambling adds kScrambleShift to each code and drops any result
 * past 255; unscrambling drops codes below the shift. The tests pin the shift's range, both round
 * trips, line-end safety for printable text and both drop rules. They also check that the
 * Windows-1252 conversion matches Qt's own converter for every byte and every basic-plane
 * character.
 */
#include "core/scramble.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

using namespace orbelle;

class TstScramble : public QObject
{
    Q_OBJECT

private slots:
    void shiftIsTwoDigits();
    void scrambleShiftsEachCode();
    void roundTrip_data();
    void roundTrip();
    void printableNeverBecomesLineEnd();
    void codeAboveTopIsDropped_data();
    void codeAboveTopIsDropped();
    void unmappableCharacterIsDropped();
    void unscrambleDropsCodesBelowShift();
    void euroSign();
    void codesMatchTheStandardConverter();
};

void TstScramble::shiftIsTwoDigits()
{
    // With the shift in 10..99, printable codes 32..126 scramble to 42..225, which stays inside
    // one byte and clear of line feed (10) and carriage return (13).
    QVERIFY(kScrambleShift >= 10);
    QVERIFY(kScrambleShift <= 99);
}

void TstScramble::scrambleShiftsEachCode()
{
    // Each character becomes one character, so 'a' (97) must come out as 97 plus the shift.
    const QString scrambled = ScrambleText(QStringLiteral("abc"));
    QCOMPARE(scrambled.size(), 3);
    QCOMPARE(int(scrambled.at(0).unicode()), 'a' + kScrambleShift);
    QCOMPARE(int(scrambled.at(1).unicode()), 'b' + kScrambleShift);
    QCOMPARE(int(scrambled.at(2).unicode()), 'c' + kScrambleShift);
    QCOMPARE(UnscrambleText(scrambled), QStringLiteral("abc"));

    // The byte form must produce the same codes as the text form.
    const QByteArray codes = scrambleCodes(QByteArrayLiteral("abc"));
    QCOMPARE(codes.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(int(static_cast<unsigned char>(codes.at(i))), 'a' + i + kScrambleShift);
}

void TstScramble::roundTrip_data()
{
    QTest::addColumn<QString>("plain");
    QTest::newRow("name") << QStringLiteral("JOHN");
    QTest::newRow("name with space") << QStringLiteral("MARY ANN");
    QTest::newRow("day") << QStringLiteral("10");
    QTest::newRow("month") << QStringLiteral("May");
    QTest::newRow("year") << QStringLiteral("1975");
    // Every month name passes through the saved readings.
    QTest::newRow("January") << QStringLiteral("January");
    QTest::newRow("February") << QStringLiteral("February");
    QTest::newRow("July") << QStringLiteral("July");
    QTest::newRow("November") << QStringLiteral("November");
    // A null string must survive both round trips and is exempt from the changed-text check.
    QTest::newRow("empty") << QString();
}

void TstScramble::roundTrip()
{
    QFETCH(QString, plain);

    const QString scrambled = ScrambleText(plain);
    QCOMPARE(scrambled.size(), plain.size());
    // The shift is at least 10, so every kept character changes; only empty input may come back
    // equal.
    if (!plain.isEmpty())
        QVERIFY(scrambled != plain);
    QCOMPARE(UnscrambleText(scrambled), plain);

    // Second route: encode to Windows-1252, scramble and unscramble the bytes, then decode back.
    const QByteArray codes = toWindows1252(plain);
    QCOMPARE(fromWindows1252(unscrambleCodes(scrambleCodes(codes))), plain);
}

// Saved readings are split at line ends, so no scrambled character may look like one.
void TstScramble::printableNeverBecomesLineEnd()
{
    // For each printable ASCII code c, scrambling must yield exactly one code, c plus the shift.
    for (int c = 32; c <= 126; ++c) {
        const QByteArray codes = scrambleCodes(QByteArray(1, char(c)));
        QCOMPARE(codes.size(), 1);
        const int code = static_cast<unsigned char>(codes.at(0));
        QCOMPARE(code, c + kScrambleShift);
        QVERIFY(code != '\r' && code != '\n');
        const QString text = ScrambleText(QString(QChar(c)));
        QVERIFY(!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')));
    }
}

void TstScramble::codeAboveTopIsDropped_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("kept");

    // Latin-1 and Windows-1252 agree from 0xA0 up, so a code is also the character.
    QTest::newRow("last kept") << 255 - kScrambleShift << true;
    // 256 minus the shift would scramble to 256, which is past one byte, so it is the first code
    // dropped; 0xFF lies beyond it for any shift of 1 or more.
    QTest::newRow("first dropped") << 256 - kScrambleShift << false;
    QTest::newRow("y diaeresis") << 0xFF << false;
}

void TstScramble::codeAboveTopIsDropped()
{
    QFETCH(int, code);
    QFETCH(bool, kept);
    // The rows must stay where code and character agree, or the next comparison could not hold.
    QVERIFY(code >= 0xA0);

    const QString character(QChar(static_cast<char16_t>(code)));
    QCOMPARE(toWindows1252(character), QByteArray(1, char(code)));

    const QString scrambled = ScrambleText(QStringLiteral("A") + character + QStringLiteral("B"));
    if (kept) {
        QCOMPARE(scrambled.size(), 3);
        QCOMPARE(UnscrambleText(scrambled), QStringLiteral("A") + character + QStringLiteral("B"));
    } else {
        // A dropped character leaves no trace, so the result equals scrambling its neighbours
        // alone.
        QCOMPARE(scrambled, ScrambleText(QStringLiteral("AB")));
        QVERIFY(scrambleCodes(QByteArray(1, char(code))).isEmpty());
    }
}

void TstScramble::unmappableCharacterIsDropped()
{
    const QString han(QChar(0x4E2D));
    QCOMPARE(toWindows1252(QStringLiteral("A") + han + QStringLiteral("B")), QByteArray("AB"));
    // A character with no Windows-1252 code is dropped before scrambling, so on its own it yields
    // an empty string.
    QVERIFY(ScrambleText(han).isEmpty());
    QCOMPARE(ScrambleText(QStringLiteral("A") + han), ScrambleText(QStringLiteral("A")));
    // A character outside the BMP is one code point, dropped as a whole.
    QCOMPARE(toWindows1252(QStringLiteral("A") + QString::fromUtf8("\xF0\x9F\x98\x80") +
                           QStringLiteral("B")),
             QByteArray("AB"));
}

void TstScramble::unscrambleDropsCodesBelowShift()
{
    QByteArray codes;
    codes.append(char(kScrambleShift - 1));
    codes.append(char('a' + kScrambleShift));
    codes.append(char(0));
    codes.append(char(kScrambleShift)); // exactly the shift: becomes code 0, kept
    // Trace: shift minus 1 is dropped, 'a' plus the shift gives 'a', 0 is dropped and the shift
    // itself gives 0, leaving two codes.
    QCOMPARE(unscrambleCodes(codes), QByteArray("a\0", 2));

    const QString text =
        QString(QChar(1)) + QChar('b' + kScrambleShift) + QChar(kScrambleShift - 1);
    // Code 1 and shift minus 1 both lie below the shift and vanish, leaving only 'b'.
    QCOMPARE(UnscrambleText(text), QStringLiteral("b"));
}

void TstScramble::euroSign()
{
    const QString euro = QString::fromUtf8("\xE2\x82\xAC");
    // Checks this code in both directions, since Latin-1 would read byte 0x80 as a control
    // character instead.
    QCOMPARE(toWindows1252(euro), QByteArray("\x80"));
    QCOMPARE(fromWindows1252(QByteArray("\x80")), euro);
}

// Every code and every character of the basic plane as the system's
// converter has it, so saved readings read as they always did.
void TstScramble::codesMatchTheStandardConverter()
{
    for (int code = 0; code < 256; ++code) {
        const QByteArray byte(1, char(code));
        // A fresh decoder for each byte stops one code's decoding from affecting the next.
        QStringDecoder decoder("windows-1252");
        QVERIFY(decoder.isValid());
        QCOMPARE(fromWindows1252(byte), decoder.decode(byte));
    }
    for (int character = 0; character < 0x10000; ++character) {
        const QString text(1, QChar(char16_t(character)));
        // A fresh encoder each time means hasError describes this one character.
        QStringEncoder encoder("windows-1252");
        const QByteArray code = encoder.encode(text);
        // The converter's substitute byte means "no code", except for the
        // control character it is.
        const bool kept =
            character < 0x80 || (!encoder.hasError() && code.size() == 1 && code.at(0) != '\x1a');
        // toWindows1252 must return the converter's byte when the character is kept and nothing
        // otherwise; a failure names the character as U+ followed by four hex digits.
        if (toWindows1252(text) != (kept ? code : QByteArray()))
            QFAIL(qPrintable(QStringLiteral("U+%1").arg(character, 4, 16, QLatin1Char('0'))));
    }
}

QTEST_GUILESS_MAIN(TstScramble)
#include "tst_scramble.moc"
