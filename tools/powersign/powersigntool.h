/*
 * Declares the Power Sign launcher row, built from the Pluto tool's form names and its headless
 * reader.
 */
#pragma once

#include "powersignheadless.h"
#include "shell/toolrow.h"
#include "tools/planetsign/planetsigninputwindow.h"

namespace orbelle::powersign {

void openPowerSignTool(ToolContext &context);

// The null report form means this row names no report window.
inline constexpr ToolRow kTool{
    kHeadless,
    kPowerSign.inputForm,
    kPowerSign.readingForm,
    /* reportForm */ nullptr,
    &openPowerSignTool,
    {/* offered */ false, {1920, 1320}, {6069, 728}, qRgb(0xFF, 0x80, 0x00), 4080, 4920},
};

} // namespace orbelle::powersign
