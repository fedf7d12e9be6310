#pragma once

#include "core/birthdata.h"
#include "reading.h"
#include "report/report.h"

namespace orbelle::flower {

// The Flower report, run by run, from the reading and the person it is for.
Report flowerReport(const FlowerReading &reading, const BirthData &person,
                    const QString &siteAddress);

} // namespace orbelle::flower
