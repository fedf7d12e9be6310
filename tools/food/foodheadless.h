#pragma once

#include "report/headlesstool.h"

namespace orbelle::food {

// Three name boxes; the middle name may stay empty.
inline constexpr InputProfile kInputProfile{
    ToolId::Food,
    {{{"txtFirstName", "Please Enter Your First Name"},
      {"txtMiddleName", nullptr},
      {"txtLastName", "Please Enter Your Last Name"}}},
    /* nameBoxCount */ 3,
    /* hasDateLists */ true,
    /* firstYear */ 1900,
    /* lastYear */ 2050,
    /* keystrokeMessage */ kOnlyAlphabetMessage,
    MessageIcon::Information,
    /* trimNameBeforeTest */ false,
    /* readingButton */ "cmdNext",
    /* remindOnLoad */ false,
};

// The reading as text, made without windows.
HeadlessReading readFood(const BirthInput &input);

inline constexpr HeadlessTool kHeadless{
    ToolId::Food,
    "Food Astrology",
    "food",
    &kInputProfile,
    /* savedFormat */ std::nullopt,
    &readFood,
};

} // namespace orbelle::food
