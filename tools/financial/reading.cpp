/*
 * Assembles a FinancialReading. It copies the short sign fields from the content tables as UTF-8
 * and takes the famous people and traits from the shared sign profile. It adds the money paragraph
 * and one statement per attribute, chosen by the sign's level in that attribute. The name overload
 * first maps the text to a sign.
 */
#include "reading.h"

#include "tools/signprofile/signprofile.h"

namespace orbelle::financial {

FinancialReading financialReadingFor(SunSign sign)
{
    const SignDetails &details = signDetails(sign);
    FinancialReading reading;
    reading.sign = sign;
    reading.element = QString::fromUtf8(details.element);
    reading.rulingPlanet = QString::fromUtf8(details.rulingPlanet);
    reading.quality = QString::fromUtf8(details.quality);
    reading.luckyNumber = QString::fromUtf8(details.luckyNumber);
    reading.luckyColour = QString::fromUtf8(details.luckyColour);
    reading.luckyDay = QString::fromUtf8(details.luckyDay);
    reading.compatibility = QString::fromUtf8(details.compatibility);
    reading.birthStone = QString::fromUtf8(details.birthStone);
    reading.famousPersonalities = signprofile::famousPersonalities(sign);
    reading.positiveTraits = signprofile::positiveTraits(sign);
    reading.negativeTraits = signprofile::negativeTraits(sign);

    reading.financialProfile = QString::fromUtf8(moneyProfile(sign));
    const auto &attributes = financialAttributes();
    // k indexes the attributes and the statements alike; a level of 2 picks the second statement,
    // while 3, or any level other than 1 and 2, picks the third.
    for (int k = 0; k < kAttributeCount; ++k)
        reading.statements[std::size_t(k)] =
            QString::fromUtf8(statementFor(attributes[std::size_t(k)], attributeLevel(sign, k)));
    return reading;
}

std::optional<FinancialReading> financialReadingFor(QStringView signName)
{
    // signFromName compares exactly, as the sign list does.
    const std::optional<SunSign> sign = signFromName(signName);
    // A name that matches no sign gives no reading rather than a default sign.
    if (!sign)
        return std::nullopt;
    return financialReadingFor(*sign);
}

} // namespace orbelle::financial
