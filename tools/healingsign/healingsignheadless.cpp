/*
 * Reads Chiron's sign as text through the shared planet-sign reader.
 */
#include "healingsignheadless.h"

namespace orbelle::healingsign {

HeadlessReading readHealingSign(const BirthInput &input)
{
    return planetsign::readPlanetSign(kHealingSign, input);
}

} // namespace orbelle::healingsign
