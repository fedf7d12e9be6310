/*
 * Reads the Power Sign by running the shared planet-sign reading with the Pluto values.
 */
#include "powersignheadless.h"

namespace orbelle::powersign {

HeadlessReading readPowerSign(const BirthInput &input)
{
    return planetsign::readPlanetSign(kPowerSign, input);
}

} // namespace orbelle::powersign
