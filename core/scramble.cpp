#include "scramble.h"

#include <array>
#include <optional>

namespace orbelle {

namespace {

// Windows-1252 is Latin-1 but for 0x80 to 0x9F, where 27 codes hold
// typographic characters and the five unused ones stand for themselves.
// Written out here rather than asked of a converter library: loading one
// costs the start-up a megabyte, for the reminder's few characters.
constexpr std::array<char16_t, 32> kCodes80To9F{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

char16_t characterOf(unsigned char code)
{
    return code >= 0x80 && code < 0xA0 ? kCodes80To9F[code - 0x80] : char16_t(code);
}

std::optional<char> codeOf(char16_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return char(character);
    for (std::size_t i = 0; i < kCodes80To9F.size(); ++i) {
        if (kCodes80To9F[i] == character)
            return char(0x80 + i);
    }
    return std::nullopt;
}

} // namespace

QByteArray toWindows1252(const QString &text)
{
    QByteArray codes;
    codes.reserve(text.size());
    // Surrogates never have a code: a character outside the basic plane is
    // dropped whole, and so is half of one.
    for (const QChar character : text) {
        if (const std::optional<char> code = codeOf(character.unicode()))
            codes.append(*code);
    }
    return codes;
}

QString fromWindows1252(const QByteArray &codes)
{
    QString text(codes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < codes.size(); ++i)
        text[i] = QChar(characterOf(static_cast<unsigned char>(codes[i])));
    return text;
}

QByteArray scrambleCodes(const QByteArray &plain)
{
    QByteArray out;
    out.reserve(plain.size());
    for (const char c : plain) {
        const int shifted = static_cast<unsigned char>(c) + kScrambleShift;
        if (shifted <= 255)
            out.append(static_cast<char>(shifted));
    }
    return out;
}

QByteArray unscrambleCodes(const QByteArray &scrambled)
{
    QByteArray out;
    out.reserve(scrambled.size());
    for (const char c : scrambled) {
        const int code = static_cast<unsigned char>(c);
        if (code >= kScrambleShift)
            out.append(static_cast<char>(code - kScrambleShift));
    }
    return out;
}

QString ScrambleText(const QString &plain)
{
    return fromWindows1252(scrambleCodes(toWindows1252(plain)));
}

QString UnscrambleText(const QString &scrambled)
{
    return fromWindows1252(unscrambleCodes(toWindows1252(scrambled)));
}

} // namespace orbelle
