/*
 * Declares the Food tool's row: its headless tool, its input and reading form names, no report
 * form, the opener for its input window, and launcher values.
 */
#pragma once

#include "foodheadless.h"
#include "foodinputwindow.h"
#include "foodreadingwindow.h"
#include "shell/toolrow.h"

namespace orbelle::food {

inline constexpr ToolRow kTool{
    kHeadless,
    FoodInputWindow::kFormName,
    FoodReadingWindow::kFormName,
    /* reportForm */ nullptr,
    &openInputWindow<FoodInputWindow>,
    {/* offered */ true, {5040, 360}, {3216, 128}, qRgb(0x00, 0xFF, 0x00), 3000, 2760},
};

} // namespace orbelle::food
