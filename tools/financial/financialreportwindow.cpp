#include "financialreportwindow.h"

#include "shell/banners.h"
#include "shell/platform.h"

#include <QLabel>
#include <QScrollBar>
#include <QTextBrowser>

namespace orbelle::financial {

FinancialReportWindow::FinancialReportWindow(ToolContext &context, const Report &report,
                                             QWidget *readingWindow)
    : ReportWindow(context, ToolId::Financial, QStringLiteral("frmFinancialAstrologySave"),
                   QStringLiteral("QJ Financial Astrology"), report, readingWindow),
      m_platform(context.platform)
{
    // This report carries one forum line, Label61, beside its buttons, where
    // the others carry a visit line there and a forum line below.
    delete findChild<QWidget *>(QStringLiteral("Label14"));
    if (auto *line = findChild<QLabel *>(QStringLiteral("Label1"))) {
        line->setObjectName(QStringLiteral("Label61"));
        line->setText(bannerText(Banner::ForumLine));
        line->setWordWrap(true);
    }
}

void FinancialReportWindow::print()
{
    // The whole report, never a selection. Dropping the selection must not
    // scroll the report away from the part the reader is looking at.
    QScrollBar *scroll = reportView()->verticalScrollBar();
    const int shownFrom = scroll->value();
    QTextCursor cursor = reportView()->textCursor();
    cursor.clearSelection();
    reportView()->setTextCursor(cursor);
    scroll->setValue(shownFrom);
    PrintJob job{reportView()->document(), nullptr};
    job.withDialog = false;
    if (!m_platform.print(this, job))
        m_platform.showMessage(this, MessageIcon::Critical,
                               QStringLiteral("The report was not printed.\n"
                                              "No default printer could be used."));
}

} // namespace orbelle::financial
