#pragma once

#include "report/reportwindow.h"

namespace orbelle::financial {

// frmFinancialAstrologySave: the Financial report. Save writes a .zod file;
// Print sends the whole report to the default printer without a dialog.
class FinancialReportWindow : public ReportWindow
{
    Q_OBJECT

public:
    FinancialReportWindow(ToolContext &context, const Report &report, QWidget *readingWindow);

    void print() override;

private:
    Platform &m_platform;
};

} // namespace orbelle::financial
