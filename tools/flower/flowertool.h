/*
 * Collects the Flower tool into one ToolRow: its headless reading, its input, reading and report
 * form names, and the function that opens its input window.
 */
#pragma once

#include "flowerheadless.h"
#include "flowerinputwindow.h"
#include "flowerreadingwindow.h"
#include "flowerreportwindow.h"
#include "shell/toolrow.h"

namespace orbelle::flower {

inline constexpr ToolRow kTool{
    kHeadless,
    FlowerInputWindow::kFormName,
    FlowerReadingWindow::kFormName,
    FlowerReportWindow::kFormName,
    &openInputWindow<FlowerInputWindow>,
    {/* offered */ false, {1440, 1320}, {6069, 128}, qRgb(0xFF, 0x00, 0xFF), 3720, 4560},
};

} // namespace orbelle::flower
