#pragma once

#include "shell/toolrow.h"
#include "yogainputwindow.h"
#include "yogareadingwindow.h"
#include "yogareportwindow.h"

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

inline constexpr ToolRow kTool{
    ToolId::Yoga,
    "Zodiac Yoga",
    "yoga",
    YogaInputWindow::kFormName,
    YogaReadingWindow::kFormName,
    YogaReportWindow::kFormName,
    &kInputProfile,
    kSavedFormat,
    &openInputWindow<YogaInputWindow>,
    &readYoga,
    {/* offered */ true, {9120, 128}, {8922, 128}, qRgb(0xFF, 0x80, 0x00), 3600, 3120},
};

} // namespace orbelle::yoga
