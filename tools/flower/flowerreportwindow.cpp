#include "flowerreportwindow.h"

#include "shell/siteaddresses.h"

#include <QLabel>

namespace orbelle::flower {

FlowerReportWindow::FlowerReportWindow(ToolContext &context, const Report &report,
                                       QWidget *readingWindow)
    : ReportWindow(context, ToolId::Flower, QStringLiteral("frmFlowerAstrologySave"),
                   QStringLiteral("QJ Flower Astrology"), report, readingWindow)
{
    // The Flower report's visit line names the site it leads to.
    if (auto *visit = findChild<QLabel *>(QStringLiteral("Label1")))
        visit->setText(QStringLiteral("Click Here To Visit ") + siteAddress() +
                       QStringLiteral(" Now"));
}

} // namespace orbelle::flower
