/*
 * Builds the Zodiac Yoga report without windows, from the sun sign of the entered month and day.
 */
#include "yogaheadless.h"

#include "report.h"
#include "shell/siteaddresses.h"

namespace orbelle::yoga {

HeadlessReading readYoga(const BirthInput &input)
{
    return {yogaReport(yogaReadingFor(sunSignOf(input.month, input.day)), birthDataOf(input),
                       siteAddress()),
            QString()};
}

} // namespace orbelle::yoga
