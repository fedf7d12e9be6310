/*
 * Base class of the suite's input and reading windows. The constructor makes each window a
 * dialog-type window owned by the given parent or else the launcher, deleted on close, with Enter
 * pressing the focused button. present() runs the one-time setup on its first call, then shows and
 * raises the window. handOverTo() and closeEvent() share m_handingOver: a close during a hand-over
 * only drops the window from the registry, while a close by the user also brings back the
 * launcher's option panel.
 */
#include "toolwindow.h"

#include "launcherpanel.h"
#include "taborder.h"
#include "toolwindowregistry.h"
#include "windowkeys.h"
#include "windowplacement.h"

#include <QCloseEvent>
#include <QMenuBar>

namespace orbelle {

ToolWindow::ToolWindow(ToolContext &context, const QString &formName, const QString &title,
                       QWidget *parent)
    : QMainWindow(parent ? parent : context.owner, kOwnedWindow), m_context(context)
{
    setObjectName(formName);
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    letEnterPressFocusedButton(this);
}

void ToolWindow::present()
{
    if (!m_shownOnce) {
        m_shownOnce = true;
        // The content must exist before the next steps: access keys are hooked only onto buttons
        // that exist then, and the size is measured from the content.
        onFirstShow();
        letSharedAccessKeysAct(this);
        fitToScreen();
        placeAtTopCentre(this);
        show();
        // Once laid out: the first value, never a link a second Enter would open.
        if (QWidget *first = firstValue(this))
            first->setFocus(Qt::ActiveWindowFocusReason);
    }
    // Later calls only show again, as when Back returns to a hidden input window with its entries.
    show();
    raise();
    activateWindow();
}

bool ToolWindow::focusNextPrevChild(bool next)
{
    return focusInReadingOrder(this, next);
}

void ToolWindow::fitToScreen()
{
    // Uses this window's own frame once it is decorated, otherwise the launcher's frame, otherwise
    // a typical one.
    fixToNaturalSize(this, availableArea(this), frameMarginsOf(this, m_context.owner));
}

QMenu *ToolWindow::addFileMenu()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    return file;
}

QAction *ToolWindow::addMenuAction(QMenu *menu, const QString &objectName, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(objectName);
    return action;
}

void ToolWindow::finishMenus(QMenu *file, UpdateCaption updateCaption, const QString &makeMoneyName,
                             const HelpMenuNames &helpNames, MakeMoneyPlace makeMoneyPlace)
{
    connect(addMenuAction(file, QStringLiteral("mnuExit"), QStringLiteral("E&xit")),
            &QAction::triggered, this, &QWidget::close);
    QMenu *help = addHelpMenu(menuBar(), this, platform(), updateCaption, helpNames);
    if (makeMoneyPlace == MakeMoneyPlace::HelpMenu)
        addMakeMoneyEntry(help, makeMoneyName, platform());
    else
        addMakeMoneyEntry(menuBar(), makeMoneyName, platform());
}

void ToolWindow::handOverTo(ToolWindow *next, Leaving leaving)
{
    // close() sends closeEvent() at once, and that handler reads this flag, so it must be set
    // before and cleared after. Deletion on close is deferred, so the members are still usable
    // below.
    m_handingOver = true;
    if (leaving == Leaving::Close)
        close();
    else
        hide();
    m_handingOver = false;
    if (next)
        next->present();
    m_context.panel.hidePanel();
}

void ToolWindow::closeEvent(QCloseEvent *event)
{
    m_context.windows.forget(this);
    // Closed by the user, the tool is left: the launcher offers the tools again.
    if (!m_handingOver)
        m_context.panel.showPanel();
    event->accept();
}

} // namespace orbelle
