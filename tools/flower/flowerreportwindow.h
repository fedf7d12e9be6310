#pragma once

#include "report/reportwindow.h"

namespace orbelle::flower {

// frmFlowerAstrologySave: the Flower report; Save writes a .flo file.
class FlowerReportWindow : public ReportWindow
{
    Q_OBJECT

public:
    FlowerReportWindow(ToolContext &context, const Report &report, QWidget *readingWindow);
};

} // namespace orbelle::flower
