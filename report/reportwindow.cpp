/*
 * Shows one report in its own window above the reading window that made it, with Save and Print
 * buttons and the suite's banners beneath. The report's runs go into the view's own document, and
 * printing uses that same document or a copy of its selection. Save writes the person's name and
 * date, not the report text, as a saved reading in the tool's format, warning first about
 * characters the file cannot keep. Links reach the platform only through openLink, which passes
 * web addresses alone. The window is built hidden, shown by present, and deleted on close after it
 * leaves the registry and hands focus back to the reading window.
 */
#include "reportwindow.h"

#include "core/savedreadingfile.h"
#include "reportdocument.h"
#include "shell/accessibleroles.h"
#include "shell/banners.h"
#include "shell/controls.h"
#include "shell/fonts.h"
#include "shell/linklabel.h"
#include "shell/platform.h"
#include "shell/siteaddresses.h"
#include "shell/toolwindowregistry.h"
#include "shell/windowkeys.h"
#include "shell/windowplacement.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace orbelle {

// The reading window is the parent, so the report stays with it and is destroyed with it if it is
// still open then.
ReportWindow::ReportWindow(ToolContext &context, const ReportWindowOptions &options,
                           const Report &report, const BirthData &person, QWidget *readingWindow)
    : QWidget(readingWindow, kOwnedWindow), m_context(context), m_savedFormat(options.savedFormat),
      m_printMode(options.printMode), m_person(person), m_readingWindow(readingWindow),
      m_view(new QTextBrowser(this))
{
    setObjectName(QLatin1String(options.formName));
    setWindowTitle(QLatin1String(options.title));
    // Every close destroys the window, so closeEvent is where it must leave the registry.
    setAttribute(Qt::WA_DeleteOnClose);
    paintWidget(this, kPaleBlue);

    m_view->setObjectName(QStringLiteral("RTB"));
    // Links are handled here, so that only web addresses are ever opened; the
    // view never turns text into links by itself.
    m_view->setOpenLinks(false);
    m_view->setOpenExternalLinks(false);
    m_view->setUndoRedoEnabled(false);
    paintWidget(m_view, kBeige, Qt::black);
    // The runs are written into the view's own document rather than a built copy, so printing sees
    // exactly what is shown.
    setupReportDocument(*m_view->document());
    QTextCursor cursor(m_view->document());
    appendRuns(cursor, report);
    // Appending leaves the cursor at the end; moving it back opens the report at its top.
    m_view->moveCursor(QTextCursor::Start);
    connect(m_view, &QTextBrowser::anchorClicked, this, &ReportWindow::openLink);
    // A reader meets a dialog holding a document, not a bare window and a label.
    exposeAsDialog(this);
    exposeAsDocument(m_view);

    QPushButton *saveButton = makeButton("cmdSave", QStringLiteral("&Save"), this);
    QPushButton *printButton = makeButton("cmdPrint", QStringLiteral("&Print"), this);
    connect(saveButton, &QPushButton::clicked, this, &ReportWindow::save);
    connect(printButton, &QPushButton::clicked, this, &ReportWindow::print);

    Platform &platform = context.platform;
    const QColor navy(0x00, 0x00, 0x80);
    using ButtonLine = ReportWindowOptions::ButtonLine;
    LinkLabel *buttonLine = nullptr;
    LinkLabel *forum = nullptr;
    // The forum line either sits beside the buttons itself or, when the visit line takes that
    // place, gets a row of its own below them.
    if (options.buttonLine == ButtonLine::ForumLine) {
        buttonLine =
            makeBanner(Banner::ForumLine, QStringLiteral("Label61"), platform, this, navy, true);
    } else {
        buttonLine =
            makeBanner(Banner::VisitLine, QStringLiteral("Label1"), platform, this, navy, true);
        if (options.buttonLine == ButtonLine::VisitLineNamingSite)
            buttonLine->setText(QStringLiteral("Click Here To Visit ") + siteAddress() +
                                QStringLiteral(" Now"));
        forum =
            makeBanner(Banner::ForumLine, QStringLiteral("Label14"), platform, this, navy, true);
    }
    LinkLabel *coBrand = makeBanner(Banner::CoBrand, QStringLiteral("lblCobrand"), platform, this);
    LinkLabel *fullBrand =
        makeBanner(Banner::FullBrand, QStringLiteral("lblFullBrand"), platform, this);

    auto *buttons = new QHBoxLayout;
    // Stretch 1 gives the banner all the width the buttons leave, as the view's stretch takes all
    // spare height.
    buttons->addWidget(buttonLine, 1);
    buttons->addWidget(saveButton);
    buttons->addWidget(printButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);
    if (forum)
        layout->addWidget(forum);
    layout->addWidget(coBrand);
    layout->addWidget(fullBrand);
    letEnterPressFocusedButton(this);
    letEscapeClose(this);
    // The preferred size only; present shrinks it to fit the screen.
    resize(720, 640);
}

void ReportWindow::present()
{
    setWindowModality(Qt::ApplicationModal);
    // Resizable, but never opened larger than the screen.
    const QRect available = availableArea(this);
    const QMargins frame = frameMarginsOf(this, m_readingWindow);
    // The frame is taken off first so the whole window fits: on a 1024 by 600 area with a frame of
    // 8 at the sides and bottom and 30 on top, the bound is 1008 by 562, and 720 by 640 becomes
    // 720 by 562.
    resize(size().boundedTo(available.size().shrunkBy(frame)));
    placeAtTopCentre(this);
    show();
    raise();
    activateWindow();
}

void ReportWindow::openLink(const QUrl &url)
{
    // Any other scheme, or an address without a host, is ignored without a message.
    if (isWebAddress(url))
        m_context.platform.openUrl(url);
}

void ReportWindow::print()
{
    if (m_printMode == ReportWindowOptions::PrintMode::WholeNoDialog)
        printWholeWithoutDialog();
    else
        printWithDialog();
}

void ReportWindow::printWholeWithoutDialog()
{
    // The whole report, never a selection. Dropping the selection must not
    // scroll the report away from the part the reader is looking at.
    QScrollBar *scroll = m_view->verticalScrollBar();
    // setTextCursor can scroll to bring the cursor into view, so the position is saved before and
    // restored after.
    const int shownFrom = scroll->value();
    QTextCursor cursor = m_view->textCursor();
    cursor.clearSelection();
    m_view->setTextCursor(cursor);
    scroll->setValue(shownFrom);
    PrintJob job{m_view->document(), nullptr};
    job.withDialog = false;
    // A false return is reported as no usable default printer.
    if (!m_context.platform.print(this, job))
        m_context.platform.showMessage(this, MessageIcon::Critical,
                                       QStringLiteral("The report was not printed.\n"
                                                      "No default printer could be used."));
}

void ReportWindow::printWithDialog()
{
    std::unique_ptr<QTextDocument> selection;
    const QTextCursor cursor = m_view->textCursor();
    // A selection is copied into a document of its own with the same setup, so it prints in the
    // report's font; the copy is owned here and lives only until print returns.
    if (cursor.hasSelection()) {
        selection = std::make_unique<QTextDocument>();
        setupReportDocument(*selection);
        QTextCursor(selection.get()).insertFragment(cursor.selection());
    }
    m_context.platform.print(this, PrintJob{m_view->document(), selection.get()});
}

void ReportWindow::save()
{
    const SavedReadingFormat *format = &m_savedFormat;
    Platform &platform = m_context.platform;
    // A copy, so shortening the saved name never changes the name the window keeps for a later
    // save.
    BirthData data = m_person;
    // A saved reading holds only what Open can give back; the user hears what
    // would be lost before choosing a file, never after.
    if (const std::optional<SavedNameLoss> loss = savedNameLoss(data.name)) {
        // A name that would come back empty is not saved at all, since Open would refuse the file;
        // only the reason is shown.
        if (loss->nothingLeft) {
            platform.showMessage(this, MessageIcon::Information, loss->explanation);
            return;
        }
        if (!platform.askYesNo(this, MessageIcon::Information,
                               loss->explanation +
                                   QStringLiteral(" Save the reading without them?")))
            return;
        // The user agreed, so the file gets exactly the name Open will give back.
        data.name = nameSavedReadingKeeps(data.name);
    }
    const QString chosen = platform.saveFileName(this, {QString::fromUtf8(format->saveTitle),
                                                        dialogFilter(format->saveFilter),
                                                        QString::fromLatin1(format->extension)});
    // An empty path writes nothing.
    if (chosen.isEmpty())
        return;
    // Open lists and takes only the tool's own extension. The dialog asked
    // before replacing the name as typed, not the one with the extension added.
    const QString path = withSavedReadingExtension(chosen, *format);
    const QFileInfo target(path);
    // The dialog confirmed only the name as typed, so asking again is needed only when the
    // extension changed the path. exists() follows links and reports false for a link to nothing;
    // isSymLink still counts it as something the write would replace.
    if (path != chosen && (target.exists() || target.isSymLink()) &&
        !platform.askYesNo(this, MessageIcon::Information,
                           QStringLiteral("%1 already exists.\nDo you want to replace it?")
                               .arg(target.fileName())))
        return;
    QString error;
    // A failed write leaves any old file as it was, so the message only reports the reason given
    // by the write.
    if (!writeSavedReading(path, data, format->layout, &error)) {
        platform.showMessage(this, MessageIcon::Critical,
                             QStringLiteral("The reading was not saved.\n%1").arg(error));
    }
}

void ReportWindow::closeEvent(QCloseEvent *event)
{
    // Taken out of the registry before WA_DeleteOnClose destroys the window.
    m_context.windows.forget(this);
    event->accept();
    // Focus goes back to the reading window when it is still shown, not to whatever window the
    // system picks.
    if (m_readingWindow && m_readingWindow->isVisible()) {
        m_readingWindow->raise();
        m_readingWindow->activateWindow();
    }
}

} // namespace orbelle
