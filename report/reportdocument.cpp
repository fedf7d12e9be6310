#include "reportdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>

// The resolution a document is laid out at when it has no paint device.
Q_GUI_EXPORT int qt_defaultDpiX();
Q_GUI_EXPORT int qt_defaultDpiY();

namespace orbelle {

namespace {

constexpr qreal kReportPointSize = 10;
constexpr int kPdfResolution = 300;

void setupReportDocument(QTextDocument &document, const QStringList &families)
{
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(kReportPointSize);
    document.setDefaultFont(font);
    document.setDocumentMargin(12);
}

// Verdana where it is installed. A family that is absent sends every font
// lookup of the PDF through the fallback search.
QStringList installedReportFamilies()
{
    if (QFontDatabase::hasFamily(QStringLiteral("Verdana")))
        return {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")};
    return {QStringLiteral("DejaVu Sans")};
}

void setupPdfWriter(QPdfWriter &writer, const QTextDocument &document)
{
    writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    writer.setCreator(QStringLiteral("Orbelle"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(kPdfResolution);
}

// The pages QTextDocument::print makes of a document without a page size,
// made of this document itself instead of a copy laid out once more: 2 cm
// margins at the screen resolution, scaled to the writer, and the page number
// at the foot of each page. The document must not have been laid out yet;
// it is laid out once, here, for the writer's pages.
void paintPages(QTextDocument &document, QPdfWriter &writer)
{
    if (writer.pageLayout().margins(QPageLayout::Millimeter).isNull())
        writer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    QPainter painter(&writer);
    if (!painter.isActive())
        return;

    const qreal sourceDpiX = qt_defaultDpiX();
    const qreal sourceDpiY = qt_defaultDpiY();
    const qreal dpiScaleX = qreal(writer.logicalDpiX()) / sourceDpiX;
    const qreal dpiScaleY = qreal(writer.logicalDpiY()) / sourceDpiY;
    const int horizontalMargin = int((2 / 2.54) * sourceDpiX);
    const int verticalMargin = int((2 / 2.54) * sourceDpiY);

    // A null page size keeps the layout from running until the page is known.
    document.setPageSize(QSizeF(0, 0));
    document.documentLayout()->setPaintDevice(painter.device());
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setLeftMargin(horizontalMargin);
    frame.setRightMargin(horizontalMargin);
    frame.setTopMargin(verticalMargin);
    frame.setBottomMargin(verticalMargin);
    document.rootFrame()->setFrameFormat(frame);

    const QRectF body(0, 0, writer.width(), writer.height());
    const QPointF pageNumberPosition(
        body.width() - horizontalMargin * dpiScaleX,
        body.height() - verticalMargin * dpiScaleY +
            QFontMetrics(document.defaultFont(), painter.device()).ascent() +
            5 * painter.device()->logicalDpiY() / 72.0);
    document.setPageSize(body.size());

    const int pages = document.pageCount();
    for (int page = 1; page <= pages; ++page) {
        if (page > 1 && !writer.newPage())
            return;
        painter.save();
        painter.translate(body.left(), body.top() - (page - 1) * body.height());
        const QRectF view(0, (page - 1) * body.height(), body.width(), body.height());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        // Black on paper, whatever the desktop's text colour.
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        painter.setClipping(false);
        painter.setFont(QFont(document.defaultFont()));
        const QString number = QString::number(page);
        painter.drawText(
            qRound(pageNumberPosition.x() - painter.fontMetrics().horizontalAdvance(number)),
            qRound(pageNumberPosition.y() + view.top()), number);
        painter.restore();
    }
}

QByteArray pdfOf(QTextDocument &document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        setupPdfWriter(writer, document);
        paintPages(document, writer);
    }
    return buffer.data();
}

} // namespace

void setupReportDocument(QTextDocument &document)
{
    setupReportDocument(document, {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
}

void appendRuns(QTextCursor &cursor, const Report &report)
{
    for (const ReportRun &run : report) {
        QTextCharFormat format;
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        format.setForeground(run.colour);
        if (run.pointSize > 0)
            format.setFontPointSize(run.pointSize);
        if (run.link && isWebAddress(QUrl(run.text))) {
            format.setAnchor(true);
            format.setAnchorHref(run.text);
            format.setFontUnderline(true);
        }
        cursor.insertText(run.text, format);
    }
}

std::unique_ptr<QTextDocument> buildReportDocument(const Report &report)
{
    auto document = std::make_unique<QTextDocument>();
    setupReportDocument(*document);
    QTextCursor cursor(document.get());
    appendRuns(cursor, report);
    return document;
}

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString reportPlainText(const QTextDocument &document)
{
    QString text = document.toPlainText();
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    return text;
}

QString reportHtml(const QTextDocument &document)
{
    return document.toHtml();
}

QByteArray reportPdf(const QTextDocument &document)
{
    const std::unique_ptr<QTextDocument> copy(document.clone());
    return pdfOf(*copy);
}

QByteArray reportPdf(const Report &report)
{
    QTextDocument document;
    setupReportDocument(document, installedReportFamilies());
    QTextCursor cursor(&document);
    appendRuns(cursor, report);
    return pdfOf(document);
}

} // namespace orbelle
