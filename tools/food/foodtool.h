#pragma once

#include "foodinputwindow.h"
#include "foodreadingwindow.h"
#include "shell/toolrow.h"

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

inline constexpr ToolRow kTool{
    ToolId::Food,
    "Food Astrology",
    "food",
    FoodInputWindow::kFormName,
    FoodReadingWindow::kFormName,
    /* reportForm */ nullptr,
    &kInputProfile,
    /* savedFormat */ std::nullopt,
    &openInputWindow<FoodInputWindow>,
    &readFood,
    {/* offered */ true, {5040, 360}, {3216, 128}, qRgb(0x00, 0xFF, 0x00), 3000, 2760},
};

} // namespace orbelle::food
