#pragma once

#include "report/reportwindow.h"

namespace orbelle::health {

// frmHealthAstrologySave: the Health report; Save writes a .hel file.
class HealthReportWindow : public ReportWindow
{
    Q_OBJECT

public:
    static constexpr const char *kFormName = "frmHealthAstrologySave";

    HealthReportWindow(ToolContext &context, const Report &report, const BirthData &person,
                       QWidget *readingWindow);
};

} // namespace orbelle::health
