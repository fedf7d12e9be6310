#pragma once

#include "flowerinputwindow.h"
#include "flowerreadingwindow.h"
#include "flowerreportwindow.h"
#include "shell/toolrow.h"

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

inline constexpr ToolRow kTool{
    ToolId::Flower,
    "Flower Astrology",
    "flower",
    FlowerInputWindow::kFormName,
    FlowerReadingWindow::kFormName,
    FlowerReportWindow::kFormName,
    &kInputProfile,
    kSavedFormat,
    &openInputWindow<FlowerInputWindow>,
    &readFlower,
    {/* offered */ false, {1440, 1320}, {6069, 128}, qRgb(0xFF, 0x00, 0xFF), 3720, 4560},
};

} // namespace orbelle::flower
