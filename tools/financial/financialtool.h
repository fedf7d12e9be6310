#pragma once

#include "financialinputwindow.h"
#include "financialreadingwindow.h"
#include "financialreportwindow.h"
#include "shell/toolrow.h"

namespace orbelle::financial {

// The name box takes any name as typed; an empty name is refused with the
// critical icon.
inline constexpr InputProfile kInputProfile{
    ToolId::Financial,
    {{{"txtName", kEnterNameMessage}, kNoNameBox, kNoNameBox}},
    /* nameBoxCount */ 1,
    /* hasDateLists */ true,
    /* firstYear */ 1900,
    /* lastYear */ 2050,
    /* keystrokeMessage */ nullptr,
    MessageIcon::Critical,
    /* trimNameBeforeTest */ true,
    /* readingButton */ "cmdProceed",
    /* remindOnLoad */ false,
};

// Month before day, unlike the other saved readings.
inline constexpr SavedReadingFormat kSavedFormat{
    ToolId::Financial,
    "zod",
    SavedLayout::NameMonthDayYear,
    /* saveFilter */ "Rich Text Format | *.zod",
    /* saveTitle */ "Save Your Zodiac Signs Result ....",
    /* openFilter */ "QJ Free Zodiac Signs (*.zod)|*.zod",
};

// The report, made without windows.
HeadlessReading readFinancial(const BirthInput &input);

inline constexpr ToolRow kTool{
    ToolId::Financial,
    "Financial Astrology",
    "financial",
    FinancialInputWindow::kFormName,
    FinancialReadingWindow::kFormName,
    FinancialReportWindow::kFormName,
    &kInputProfile,
    kSavedFormat,
    &openInputWindow<FinancialInputWindow>,
    &readFinancial,
    {/* offered */ false, {960, 1320}, {3216, 728}, qRgb(0xFF, 0xFF, 0x00), 3360, 4200},
};

} // namespace orbelle::financial
