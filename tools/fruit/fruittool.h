/*
 * Declares the Fruit tool's shell row: its headless reader, input and reading form names taken
 * from the window classes, no report form, and the generic input-window opener.
 */
#pragma once

#include "fruitheadless.h"
#include "fruitinputwindow.h"
#include "fruitreadingwindow.h"
#include "shell/toolrow.h"

namespace orbelle::fruit {

inline constexpr ToolRow kTool{
    kHeadless,
    FruitInputWindow::kFormName,
    FruitReadingWindow::kFormName,
    /* reportForm */ nullptr,
    &openInputWindow<FruitInputWindow>,
    {/* offered */ true, {960, 728}, {363, 728}, qRgb(0xFF, 0x00, 0x00), 4080, 3480},
};

} // namespace orbelle::fruit
