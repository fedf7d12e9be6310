/*
 * Declares the Health tool's launcher row: the headless reader, its three form names, the
 * input-window opener and the display values in the last field.
 */
#pragma once

#include "healthheadless.h"
#include "healthinputwindow.h"
#include "healthreadingwindow.h"
#include "healthreportwindow.h"
#include "shell/toolrow.h"

namespace orbelle::health {

inline constexpr ToolRow kTool{
    kHeadless,
    HealthInputWindow::kFormName,
    HealthReadingWindow::kFormName,
    HealthReportWindow::kFormName,
    &openInputWindow<HealthInputWindow>,
    {/* offered */ true, {960, 128}, {363, 128}, qRgb(0x00, 0xFF, 0xFF), 2400, 2400},
};

} // namespace orbelle::health
