#pragma once

#include "core/birthdata.h"
#include "core/sunsign.h"

#include <QString>

#include <optional>

namespace orbelle {

// What the suite keeps between readings for the whole run.
struct SuiteState {
    BirthData birthData;             // the last reading of a tool with a report window
    QString powerSign;               // the last Zodiac Power Sign result
    QString healingSign;             // the last Zodiac Healing Sign result
    std::optional<SunSign> yogaSign; // the sign of the last Zodiac Yoga reading
};

} // namespace orbelle
