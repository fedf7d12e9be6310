/*
 * Builds the Health report window by passing its form name, title and saved format to the shared
 * ReportWindow, adding nothing else.
 */
#include "healthreportwindow.h"

#include "healthtool.h"

namespace orbelle::health {

HealthReportWindow::HealthReportWindow(ToolContext &context, const Report &report,
                                       const BirthData &person, QWidget *readingWindow)
    : ReportWindow(context, {kFormName, "QJ Health Astrology", kSavedFormat}, report, person,
                   readingWindow)
{
}

} // namespace orbelle::health
