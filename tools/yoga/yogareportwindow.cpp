/*
 * Creates the Yoga report window, handing ReportWindow this tool's form name, title, .zoy save
 * format and button-line choice along with the report and the person.
 */
#include "yogareportwindow.h"

#include "yogatool.h"

namespace orbelle::yoga {

YogaReportWindow::YogaReportWindow(ToolContext &context, const Report &report,
                                   const BirthData &person, QWidget *readingWindow)
    // Yoga's visit line names the site itself.
    : ReportWindow(context,
                   {kFormName, "QJ Zodiac Yoga", kSavedFormat,
                    ReportWindowOptions::ButtonLine::VisitLineNamingSite},
                   report, person, readingWindow)
{
}

} // namespace orbelle::yoga
