#pragma once

#include "report/reportwindow.h"
#include "shell/siteaddresses.h"

#include <QLabel>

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
        // Yoga's visit line names the site itself.
        if (auto *visit = findChild<QLabel *>(QStringLiteral("Label1")))
            visit->setText(QStringLiteral("Click Here To Visit ") + siteAddress() +
                           QStringLiteral(" Now"));
    }
};

} // namespace orbelle::yoga
