#pragma once

#include "report/headlesstool.h"

namespace orbelle::yoga {

inline constexpr InputProfile kInputProfile{
    ToolId::Yoga,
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
    ToolId::Yoga,
    "zoy",
    SavedLayout::NameDayMonthYear,
    /* saveFilter */ "QJ Free Zodiac Yoga | *.zoy",
    /* saveTitle */ "QJ Free Zodiac Yoga",
    /* openFilter */ "QJ Free Zodiac Yoga (*.zoy)|*.zoy",
};

// The report, made without windows.
HeadlessReading readYoga(const BirthInput &input);

inline constexpr HeadlessTool kHeadless{
    ToolId::Yoga, "Zodiac Yoga", "yoga", &kInputProfile, kSavedFormat, &readYoga,
};

} // namespace orbelle::yoga
