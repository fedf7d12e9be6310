#pragma once

#include "report/reportwindow.h"

namespace orbelle::financial {

// frmFinancialAstrologySave: the Financial report. Save writes a .zod file;
// Print sends the whole report to the default printer without a dialog.
class FinancialReportWindow : public ReportWindow
{
    Q_OBJECT

public:
    static constexpr const char *kFormName = "frmFinancialAstrologySave";

    FinancialReportWindow(ToolContext &context, const Report &report, const BirthData &person,
                          QWidget *readingWindow);
};

} // namespace orbelle::financial
