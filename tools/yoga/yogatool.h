/*
 * Gathers the Zodiac Yoga tool's row: its headless entry, its three form names, the opener for its
 * input window, and its launcher values.
 */
#pragma once

#include "shell/toolrow.h"
#include "yogaheadless.h"
#include "yogainputwindow.h"
#include "yogareadingwindow.h"
#include "yogareportwindow.h"

namespace orbelle::yoga {

inline constexpr ToolRow kTool{
    kHeadless,
    YogaInputWindow::kFormName,
    YogaReadingWindow::kFormName,
    YogaReportWindow::kFormName,
    &openInputWindow<YogaInputWindow>,
    {/* offered */ true, {9120, 128}, {8922, 128}, qRgb(0xFF, 0x80, 0x00), 3600, 3120},
};

} // namespace orbelle::yoga
