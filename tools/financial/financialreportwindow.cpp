#include "financialreportwindow.h"

#include "financialtool.h"

namespace orbelle::financial {

FinancialReportWindow::FinancialReportWindow(ToolContext &context, const Report &report,
                                             const BirthData &person, QWidget *readingWindow)
    // This report carries one forum line, Label61, beside its buttons, where
    // the others carry a visit line there and a forum line below.
    : ReportWindow(context,
                   {kFormName, "QJ Financial Astrology", kSavedFormat,
                    ReportWindowOptions::ButtonLine::ForumLine,
                    ReportWindowOptions::PrintMode::WholeNoDialog},
                   report, person, readingWindow)
{
}

} // namespace orbelle::financial
