/*
 * Describes the Health tool to the shared headless machinery: how its input is checked, how saved
 * readings are stored, and which function builds the report.
 */
#pragma once

#include "report/headlesstool.h"

namespace orbelle::health {

// One name box, birth years 1900 to 2050, and the name is tested untrimmed.
inline constexpr InputProfile kInputProfile{
    ToolId::Health,
    {{{"txtName", kEnterNameMessage}, kNoNameBox, kNoNameBox}},
    /* nameBoxCount */ 1,
    /* hasDateLists */ true,
    /* firstYear */ 1900,
    /* lastYear */ 2050,
    /* keystrokeMessage */ kOnlyLettersMessage,
    MessageIcon::Information,
    /* trimNameBeforeTest */ false,
    /* readingButton */ "cmdNext",
    /* remindOnLoad */ true,
};

inline constexpr SavedReadingFormat kSavedFormat{
    ToolId::Health,
    "hel",
    SavedLayout::NameDayMonthYear,
    /* saveFilter */ "QJ Free Health Astrology | *.hel",
    /* saveTitle */ "QJ Free Health Astrology",
    /* openFilter */ "QJ Free Health Astrology (*.hel)|*.hel",
};

// The report, made without windows.
HeadlessReading readHealth(const BirthInput &input);

// Ties the input profile, saved format and readHealth together under the Health tool id.
inline constexpr HeadlessTool kHeadless{
    ToolId::Health, "Health Astrology", "health", &kInputProfile, kSavedFormat, &readHealth,
};

} // namespace orbelle::health
