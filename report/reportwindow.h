#pragma once

#include "core/birthdata.h"
#include "core/savedreadingfile.h"
#include "report.h"
#include "shell/toolcontext.h"

#include <QPointer>
#include <QWidget>

class QTextBrowser;

namespace orbelle {

// How one tool's report window differs from the others'.
struct ReportWindowOptions {
    // The line beside Save and Print.
    enum class ButtonLine {
        VisitLine,           // Label1, the visit line, with the forum line (Label14) below
        VisitLineNamingSite, // the same, its text naming the site it leads to
        ForumLine,           // Label61, the forum line, and no line below
    };
    enum class PrintMode {
        Dialog,        // the printer dialog, offering the selection when there is one
        WholeNoDialog, // the whole report straight to the default printer
    };

    const char *formName;
    const char *title;
    const SavedReadingFormat &savedFormat;
    ButtonLine buttonLine = ButtonLine::VisitLine;
    PrintMode printMode = PrintMode::Dialog;
};

// The shared report window: the report in a rich-text view whose own address
// runs are links, Print (all or the selection) and Save (the saved reading
// file of the tool, holding the person the report was made for). It is shown
// modally over the reading window and returns to it when closed.
class ReportWindow : public QWidget
{
    Q_OBJECT

public:
    ReportWindow(ToolContext &context, const ReportWindowOptions &options, const Report &report,
                 const BirthData &person, QWidget *readingWindow);

    // Application-modal, without a nested event loop.
    void present();

    QTextBrowser *reportView() const { return m_view; }

    void print();
    void save();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void openLink(const QUrl &url);
    void printWithDialog();
    void printWholeWithoutDialog();

    ToolContext &m_context;
    const SavedReadingFormat &m_savedFormat;
    ReportWindowOptions::PrintMode m_printMode;
    BirthData m_person;
    QPointer<QWidget> m_readingWindow;
    QTextBrowser *m_view;
};

} // namespace orbelle
