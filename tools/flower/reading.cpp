/*
 * Builds a Flower reading from a sun sign and that sign's fixed profile.
 */
#include "reading.h"

namespace orbelle::flower {

FlowerReading flowerReadingFor(SunSign sign)
{
    return FlowerReading{sign, flowerProfile(sign)};
}

} // namespace orbelle::flower
