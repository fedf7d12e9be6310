#pragma once

#include "fruitinputwindow.h"
#include "fruitreadingwindow.h"
#include "shell/toolrow.h"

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

inline constexpr ToolRow kTool{
    ToolId::Fruit,
    "Fruit Astrology",
    "fruit",
    FruitInputWindow::kFormName,
    FruitReadingWindow::kFormName,
    /* reportForm */ nullptr,
    &kInputProfile,
    /* savedFormat */ std::nullopt,
    &openInputWindow<FruitInputWindow>,
    &readFruit,
    {/* offered */ true, {960, 728}, {363, 728}, qRgb(0xFF, 0x00, 0x00), 4080, 3480},
};

} // namespace orbelle::fruit
