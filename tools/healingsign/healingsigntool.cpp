/*
 * Opens the Healing Sign windows through the shared planet-sign opener, passing this tool's shell
 * row.
 */
#include "healingsigntool.h"

namespace orbelle::healingsign {

void openHealingSignTool(ToolContext &context)
{
    planetsign::openPlanetSignTool(context, kTool, kHealingSign);
}

} // namespace orbelle::healingsign
