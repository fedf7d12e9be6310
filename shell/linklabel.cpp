#include "linklabel.h"

#include "clickactivation.h"
#include "platform.h"

#include <QMouseEvent>

namespace orbelle {

LinkLabel::LinkLabel(const QString &text, const QUrl &target, Platform &platform, QWidget *parent)
    : QLabel(text, parent), m_target(target), m_platform(platform)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // Reached with Tab and opened with Enter or Space, as a link in a browser.
    setFocusPolicy(Qt::TabFocus);
    // Room for the focus ring around the text.
    setContentsMargins(2, 2, 2, 2);
    connect(new ClickActivation(this, ClickRole::Link), &ClickActivation::activated, this,
            &LinkLabel::open);
}

// QLabel lays out a label that takes focus in a text document of its own,
// and lays it out afresh for every size a layout asks about. A link shows
// plain text with no selection or cursor, so QLabel is kept on its plain
// path: it polishes and paints the label as one without focus, and the focus
// changes, which it would only pass on to that document, go to QWidget.
bool LinkLabel::event(QEvent *event)
{
    if (event->type() != QEvent::Polish && event->type() != QEvent::Paint)
        return QLabel::event(event);
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    const bool handled = QLabel::event(event);
    setFocusPolicy(policy);
    return handled;
}

// QLabel's own handlers would pass the focus to the text document this link
// never makes; past them on purpose.
void LinkLabel::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

void LinkLabel::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

void LinkLabel::open()
{
    emit clicked();
    if (m_target.isValid())
        m_platform.openUrl(m_target);
}

} // namespace orbelle

namespace orbelle {

namespace {

class ClickOpener : public QObject
{
public:
    ClickOpener(QWidget *widget, const QUrl &target, Platform &platform)
        : QObject(widget), m_target(target), m_platform(platform)
    {
        widget->installEventFilter(this);
        widget->setCursor(Qt::PointingHandCursor);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_platform.openUrl(m_target);
        return QObject::eventFilter(watched, event);
    }

private:
    QUrl m_target;
    Platform &m_platform;
};

} // namespace

void openOnClick(QWidget *widget, const QUrl &target, Platform &platform)
{
    new ClickOpener(widget, target, platform);
}

} // namespace orbelle
