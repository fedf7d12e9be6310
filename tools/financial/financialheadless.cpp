/*
 * Makes the Financial report without windows from the sign of the entered month and day, with an
 * empty second value.
 */
#include "financialheadless.h"

#include "report.h"
#include "shell/siteaddresses.h"

namespace orbelle::financial {

HeadlessReading readFinancial(const BirthInput &input)
{
    return {financialReport(financialReadingFor(sunSignOf(input.month, input.day)),
                            birthDataOf(input), siteAddress()),
            QString()};
}

} // namespace orbelle::financial
