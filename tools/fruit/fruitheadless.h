#pragma once

#include "report/headlesstool.h"

namespace orbelle::fruit {

// A name and no date: the reading comes from the fruit chosen.
inline constexpr InputProfile kInputProfile{
    ToolId::Fruit,
    {{{"txtFirstName", kEnterNameMessage}, kNoNameBox, kNoNameBox}},
    /* nameBoxCount */ 1,
    /* hasDateLists */ false,
    /* firstYear */ 0,
    /* lastYear */ 0,
    /* keystrokeMessage */ kOnlyAlphabetMessage,
    MessageIcon::Information,
    /* trimNameBeforeTest */ false,
    /* readingButton */ "cmdNext",
    /* remindOnLoad */ false,
};

// The reading of the fruit named on the command line, as text.
HeadlessReading readFruit(const BirthInput &input);

inline constexpr HeadlessTool kHeadless{
    ToolId::Fruit,
    "Fruit Astrology",
    "fruit",
    &kInputProfile,
    /* savedFormat */ std::nullopt,
    &readFruit,
};

} // namespace orbelle::fruit
