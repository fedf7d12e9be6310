/*
 * Makes the windowless Food reading from the birth month and day alone; the names play no part.
 */
#include "foodheadless.h"

#include "reading.h"

namespace orbelle::food {

HeadlessReading readFood(const BirthInput &input)
{
    return {std::nullopt, foodReadingText(sunSignOf(input.month, input.day))};
}

} // namespace orbelle::food
