/*
 * Makes the Flower report without windows: sun sign from month and day, then its reading, then
 * flowerReport, with an empty QString as the second member.
 */
#include "flowerheadless.h"

#include "report.h"
#include "shell/siteaddresses.h"

namespace orbelle::flower {

HeadlessReading readFlower(const BirthInput &input)
{
    return {flowerReport(flowerReadingFor(sunSignOf(input.month, input.day)), birthDataOf(input),
                         siteAddress()),
            QString()};
}

} // namespace orbelle::flower
