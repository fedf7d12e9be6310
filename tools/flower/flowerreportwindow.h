#pragma once

#include "report/reportwindow.h"

namespace orbelle::flower {

// frmFlowerAstrologySave: the Flower report; Save writes a .flo file.
class FlowerReportWindow : public ReportWindow
{
    Q_OBJECT

public:
    static constexpr const char *kFormName = "frmFlowerAstrologySave";

    FlowerReportWindow(ToolContext &context, const Report &report, const BirthData &person,
                       QWidget *readingWindow);
};

} // namespace orbelle::flower
