/*
 * Describes the Flower tool to the shared headless code through three constant tables. The first
 * sets how the input form is checked: one name box, date lists from 1900 to 2050, and cmdProceed
 * as the reading button. The second sets how readings are saved in .flo files, laid out as name,
 * day, month and year. kHeadless ties both to readFlower.
 */
#pragma once

#include "report/headlesstool.h"

namespace orbelle::flower {

inline constexpr InputProfile kInputProfile{
    ToolId::Flower,
    {{{"txtName", "Please Enter  Your Name !"}, kNoNameBox, kNoNameBox}},
    /* nameBoxCount */ 1,
    /* hasDateLists */ true,
    /* firstYear */ 1900,
    /* lastYear */ 2050,
    /* keystrokeMessage */ kOnlyLettersMessage,
    MessageIcon::Information,
    /* trimNameBeforeTest */ false,
    /* readingButton */ "cmdProceed",
    /* remindOnLoad */ true,
};

inline constexpr SavedReadingFormat kSavedFormat{
    ToolId::Flower,
    "flo",
    SavedLayout::NameDayMonthYear,
    /* saveFilter */ "QJ Free Flower Astrology | *.flo",
    /* saveTitle */ "QJ Free Flower Astrology",
    /* openFilter */ "QJ Free Flower Astrology (*.flo)|*.flo",
};

// The report, made without windows.
HeadlessReading readFlower(const BirthInput &input);

inline constexpr HeadlessTool kHeadless{
    ToolId::Flower, "Flower Astrology", "flower", &kInputProfile, kSavedFormat, &readFlower,
};

} // namespace orbelle::flower
