/*
 * Declares the Healing Sign tool's shell row, taking its form names from kHealingSign so the row
 * and the planet-sign settings always agree.
 */
#pragma once

#include "healingsignheadless.h"
#include "shell/toolrow.h"
#include "tools/planetsign/planetsigninputwindow.h"

namespace orbelle::healingsign {

void openHealingSignTool(ToolContext &context);

inline constexpr ToolRow kTool{
    kHeadless,
    kHealingSign.inputForm,
    kHealingSign.readingForm,
    /* reportForm */ nullptr,
    &openHealingSignTool,
    {/* offered */ true, {9120, 728}, {8922, 728}, qRgb(0xFF, 0x00, 0xFF), 4680, 3840},
};

} // namespace orbelle::healingsign
