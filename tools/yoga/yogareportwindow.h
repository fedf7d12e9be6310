#pragma once

#include "report/reportwindow.h"

namespace orbelle::yoga {

// frmZodiacYogaSave: the Yoga report; Save writes a .zoy file.
class YogaReportWindow : public ReportWindow
{
    Q_OBJECT

public:
    static constexpr const char *kFormName = "frmZodiacYogaSave";

    YogaReportWindow(ToolContext &context, const Report &report, const BirthData &person,
                     QWidget *readingWindow);
};

} // namespace orbelle::yoga
