/*
 * Reading windows keep a guarded pointer to the input window they came from. Back hands control to
 * that window and closes this one, while Exit only closes.
 */
#include "readingwindow.h"

#include "toolwindow.h"

#include <QAbstractButton>

namespace orbelle {

ReadingWindow::ReadingWindow(ToolContext &context, QWidget *inputWindow, const QString &formName,
                             const QString &title)
    : ToolWindow(context, formName, title), m_inputWindow(inputWindow)
{
}

void ReadingWindow::goBack()
{
    // QPointer turns null once the input window is deleted, and qobject_cast gives null for a
    // widget that is not a ToolWindow.
    handOverTo(qobject_cast<ToolWindow *>(m_inputWindow.data()), Leaving::Close);
}

void ReadingWindow::connectBackAndExit(QAbstractButton *back, QAbstractButton *exit)
{
    connect(back, &QAbstractButton::clicked, this, &ReadingWindow::goBack);
    connect(exit, &QAbstractButton::clicked, this, &QWidget::close);
}

} // namespace orbelle
