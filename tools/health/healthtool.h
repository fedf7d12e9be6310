#pragma once

#include "healthinputwindow.h"
#include "healthreadingwindow.h"
#include "healthreportwindow.h"
#include "shell/toolrow.h"

namespace orbelle::health {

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

inline constexpr ToolRow kTool{
    ToolId::Health,
    "Health Astrology",
    "health",
    HealthInputWindow::kFormName,
    HealthReadingWindow::kFormName,
    HealthReportWindow::kFormName,
    &kInputProfile,
    kSavedFormat,
    &openInputWindow<HealthInputWindow>,
    &readHealth,
    {/* offered */ true, {960, 128}, {363, 128}, qRgb(0x00, 0xFF, 0xFF), 2400, 2400},
};

} // namespace orbelle::health
