#pragma once

// The fixed Financial Astrology tables: the short fields of each sign's
// profile, the money profile of each sign, the twelve money attributes with
// their three statements and the level of every sign in every attribute.

#include "core/sunsign.h"

#include <QString>

#include <array>

namespace orbelle::financial {

// The short fields of a sign's profile, stored exactly as written: the forms
// differ from row to row ("8 & 9", "8, 2"; "Aquarius and Gemini").
struct SignDetails {
    SunSign sign;
    const char *element;
    const char *rulingPlanet;
    const char *quality;
    const char *luckyNumber;
    const char *luckyColour;
    const char *luckyDay;
    const char *compatibility;
    const char *birthStone;
};

// One money attribute. The name is stored as the design wrote it, with a
// doubled ampersand where a label shows one.
struct FinancialAttribute {
    const char *name;
    std::array<const char *, 3> statements; // levels 1 (weakest) to 3 (strongest)
};

inline constexpr int kAttributeCount = 12;

const SignDetails &signDetails(SunSign sign);
// How people of the sign earn, keep and spend money: one paragraph.
const char *moneyProfile(SunSign sign);
// In the order the reading window and the report list them.
const std::array<FinancialAttribute, kAttributeCount> &financialAttributes();
// 1, 2 or 3.
int attributeLevel(SunSign sign, int attribute);

// The statement a level selects: 1 and 2 their own, any other level the third.
const char *statementFor(const FinancialAttribute &attribute, int level);

// The name as a label shows it: "Pacts && Contracts" reads "Pacts & Contracts".
QString displayedName(const FinancialAttribute &attribute);

} // namespace orbelle::financial
