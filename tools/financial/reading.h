#pragma once

#include "content.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace orbelle::financial {

// The Financial reading of one sign: everything the reading window and the
// report show besides the person.
struct FinancialReading {
    SunSign sign = SunSign::Aries;
    // The sign profile.
    QString element;
    QString rulingPlanet;
    QString quality;
    QString luckyNumber;
    QString luckyColour;
    QString luckyDay;
    QString compatibility;
    QString birthStone;
    QString famousPersonalities;
    QString positiveTraits;
    QString negativeTraits;
    // The money profile: the paragraph, then one statement per attribute in attribute order.
    QString financialProfile;
    std::array<QString, kAttributeCount> statements;
};

FinancialReading financialReadingFor(SunSign sign);

// The reading of a sign named exactly as the windows show it ("Aries" ...
// "Pisces"); nothing for any other text, so the reading kept stays as it was.
std::optional<FinancialReading> financialReadingFor(QStringView signName);

} // namespace orbelle::financial
