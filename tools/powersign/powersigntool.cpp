/*
 * Opens the Power Sign input window through the shared planet-sign code.
 */
#include "powersigntool.h"

namespace orbelle::powersign {

void openPowerSignTool(ToolContext &context)
{
    planetsign::openPlanetSignTool(context, kTool, kPowerSign);
}

} // namespace orbelle::powersign
