/*
 * Turns a FoodProfile into text. foodFieldText reads one field through its member pointer, and
 * foodReadingText joins every field of a sign, tab by tab, for the command line.
 */
#include "reading.h"

namespace orbelle::food {

QString foodFieldText(const FoodProfile &profile, const FoodField &field)
{
    // The member pointer picks the profile member named in the table, for example
    // &FoodProfile::pizza for lblPizza.
    return QString::fromUtf8(profile.*(field.value));
}

QString foodReadingText(SunSign sign)
{
    const FoodProfile &profile = foodProfile(sign);
    QString text;
    for (int tab = 0; tab < int(kFoodTabCaptions.size()); ++tab) {
        // A blank line separates tabs; none comes before the first tab.
        if (tab > 0)
            text += QLatin1Char('\n');
        text += QString::fromUtf8(kFoodTabCaptions[std::size_t(tab)]) + QLatin1Char('\n');
        for (const FoodField &field : kFoodFields) {
            if (field.tab != tab)
                continue;
            QString value = foodFieldText(profile, field);
            // CRLF in the stored text becomes LF, so "a\r\nb" prints as "a\nb" and every output
            // line ends in LF alone.
            value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            text +=
                QString::fromUtf8(field.caption) + QStringLiteral(": ") + value + QLatin1Char('\n');
        }
    }
    return text;
}

} // namespace orbelle::food
