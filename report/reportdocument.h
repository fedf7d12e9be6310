#pragma once

#include "report.h"

#include <QString>

#include <memory>

class QTextCursor;
class QUrl;
class QTextDocument;

namespace orbelle {

// Appends the runs at the cursor, each with its own character format; text is
// inserted as text, so a name like "<b>" never becomes markup. A run marked as
// a link becomes one when it holds an http or https address; no other text is
// ever scanned for addresses.
void appendRuns(QTextCursor &cursor, const Report &report);

// The document every report is shown, printed and exported as.
std::unique_ptr<QTextDocument> buildReportDocument(const Report &report);
void setupReportDocument(QTextDocument &document);

// True for the only addresses a report link may open.
bool isWebAddress(const QUrl &url);

// Exports of the very document the report window shows.
QString reportPlainText(const QTextDocument &document); // lines end in "\n"
QString reportHtml(const QTextDocument &document);
// The pages QTextDocument::print makes: A4, 2 cm margins, numbered.
QByteArray reportPdf(const QTextDocument &document);
// The same pages, from a document built for the PDF alone: it names only
// fonts that are installed and is laid out once, for the page.
QByteArray reportPdf(const Report &report);

} // namespace orbelle
