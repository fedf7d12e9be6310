#pragma once

#include "report/headlesstool.h"

namespace orbelle::financial {

// The name box takes any name as typed; an empty name is refused with the
// critical icon.
inline constexpr InputProfile kInputProfile{
    ToolId::Financial,
    {{{"txtName", kEnterNameMessage}, kNoNameBox, kNoNameBox}},
    /* nameBoxCount */ 1,
    /* hasDateLists */ true,
    /* firstYear */ 1900,
    /* lastYear */ 2050,
    /* keystrokeMessage */ nullptr,
    MessageIcon::Critical,
    /* trimNameBeforeTest */ true,
    /* readingButton */ "cmdProceed",
    /* remindOnLoad */ false,
};

// Month before day, unlike the other saved readings.
inline constexpr SavedReadingFormat kSavedFormat{
    ToolId::Financial,
    "zod",
    SavedLayout::NameMonthDayYear,
    /* saveFilter */ "Rich Text Format | *.zod",
    /* saveTitle */ "Save Your Zodiac Signs Result ....",
    /* openFilter */ "QJ Free Zodiac Signs (*.zod)|*.zod",
};

// The report, made without windows.
HeadlessReading readFinancial(const BirthInput &input);

inline constexpr HeadlessTool kHeadless{
    ToolId::Financial, "Financial Astrology", "financial",
    &kInputProfile,    kSavedFormat,          &readFinancial,
};

} // namespace orbelle::financial
