#pragma once

#include "core/birthdata.h"
#include "core/sunsign.h"

#include <QString>

#include <memory>
#include <optional>

namespace orbelle {

namespace financial {
struct FinancialReading;
}

// What the suite keeps between readings for the whole run.
struct SuiteState {
    BirthData birthData;             // the last reading of a tool with a report window
    QString powerSign;               // the last Zodiac Power Sign result
    QString healingSign;             // the last Zodiac Healing Sign result
    std::optional<SunSign> yogaSign; // the sign of the last Zodiac Yoga reading
    // The last Financial reading; empty until the first. Held by pointer so
    // the shell need not know the tool's types.
    std::shared_ptr<const financial::FinancialReading> financialReading;
};

} // namespace orbelle
