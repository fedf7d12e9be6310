#include "healingsigntool.h"

namespace orbelle::healingsign {

void openHealingSignTool(ToolContext &context)
{
    planetsign::openPlanetSignTool(context, kTool, kHealingSign);
}

HeadlessReading readHealingSign(const BirthInput &input)
{
    return planetsign::readPlanetSign(kHealingSign, input);
}

} // namespace orbelle::healingsign
