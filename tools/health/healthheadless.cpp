/*
 * Produces the windowless Health report from the birth date's sun sign, the birth data and the
 * site address.
 */
#include "healthheadless.h"

#include "report.h"
#include "shell/siteaddresses.h"

namespace orbelle::health {

HeadlessReading readHealth(const BirthInput &input)
{
    return {healthReport(healthReadingFor(sunSignOf(input.month, input.day)), birthDataOf(input),
                         siteAddress()),
            QString()};
}

} // namespace orbelle::health
