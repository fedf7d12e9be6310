/*
 * Gathers the Financial tool's pieces into one row: its headless reading, its three windows' form
 * names, and the function that opens its input window.
 */
#pragma once

#include "financialheadless.h"
#include "financialinputwindow.h"
#include "financialreadingwindow.h"
#include "financialreportwindow.h"
#include "shell/toolrow.h"

namespace orbelle::financial {

inline constexpr ToolRow kTool{
    kHeadless,
    FinancialInputWindow::kFormName,
    FinancialReadingWindow::kFormName,
    FinancialReportWindow::kFormName,
    &openInputWindow<FinancialInputWindow>,
    {/* offered */ false, {960, 1320}, {3216, 728}, qRgb(0xFF, 0xFF, 0x00), 3360, 4200},
};

} // namespace orbelle::financial
