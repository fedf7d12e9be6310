#pragma once

#include "core/birthdata.h"
#include "reading.h"
#include "report/report.h"

namespace orbelle::yoga {

// The Zodiac Yoga report, run by run: the person, the sign profile, the
// Health texts and one section per recommended asana, taken from the catalogue.
Report yogaReport(const YogaReading &reading, const BirthData &person, const QString &siteAddress);

// A catalogue text as a widget or report shows it: the table's CR LF becomes one line break.
QString shownText(const char *utf8);

} // namespace orbelle::yoga
