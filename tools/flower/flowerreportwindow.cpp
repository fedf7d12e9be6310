#include "flowerreportwindow.h"

#include "flowertool.h"

namespace orbelle::flower {

FlowerReportWindow::FlowerReportWindow(ToolContext &context, const Report &report,
                                       const BirthData &person, QWidget *readingWindow)
    // The Flower report's visit line names the site it leads to.
    : ReportWindow(context,
                   {kFormName, "QJ Flower Astrology", kSavedFormat,
                    ReportWindowOptions::ButtonLine::VisitLineNamingSite},
                   report, person, readingWindow)
{
}

} // namespace orbelle::flower
