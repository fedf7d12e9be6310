#pragma once

#include "content.h"

namespace orbelle::flower {

// A Flower reading: the sign and its profile, chosen by the sign alone.
struct FlowerReading {
    SunSign sign;
    FlowerProfile profile;
};

FlowerReading flowerReadingFor(SunSign sign);

} // namespace orbelle::flower
