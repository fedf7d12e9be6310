#pragma once

#include "content.h"
#include "tools/health/reading.h"

#include <QString>

#include <vector>

namespace orbelle::yoga {

// A Zodiac Yoga reading: the sign profile, the Health texts of the sign and
// the asanas recommended for it.
struct YogaReading {
    SunSign sign;
    SignProfile profile;
    QString famousPersonalities;
    QString positiveTraits;
    QString negativeTraits;
    health::HealthReading health;
    std::vector<AsanaId> asanas;
};

YogaReading yogaReadingFor(SunSign sign);

} // namespace orbelle::yoga
