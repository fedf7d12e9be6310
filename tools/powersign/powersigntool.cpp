#include "powersigntool.h"

namespace orbelle::powersign {

void openPowerSignTool(ToolContext &context)
{
    planetsign::openPlanetSignTool(context, kTool, kPowerSign);
}

HeadlessReading readPowerSign(const BirthInput &input)
{
    return planetsign::readPlanetSign(kPowerSign, input);
}

} // namespace orbelle::powersign
