#pragma once

#include "report/reportwindow.h"

namespace orbelle::yoga {

// frmZodiacYogaSave: the Yoga report; Save writes a .zoy file.
class YogaReportWindow : public ReportWindow
{
    Q_OBJECT

public:
    YogaReportWindow(ToolContext &context, const Report &report, QWidget *readingWindow)
        : ReportWindow(context, ToolId::Yoga, QStringLiteral("frmZodiacYogaSave"),
                       QStringLiteral("QJ Zodiac Yoga"), report, readingWindow)
    {
    }
};

} // namespace orbelle::yoga
