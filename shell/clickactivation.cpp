#include "clickactivation.h"

#include "focusstyle.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace orbelle {

namespace {

// A clickable control as a screen reader meets it: a link or a button, named
// by its accessible name or else its text, with a press action.
class AccessibleClickable : public QAccessibleWidget
{
public:
    AccessibleClickable(QWidget *control, ClickActivation *activation)
        : QAccessibleWidget(control, activation->role() == ClickRole::Link ? QAccessible::Link
                                                                           : QAccessible::Button),
          m_activation(activation)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // Named by its own text: inside a frame the frame's caption would
        // otherwise stand for every link in it.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto *label = qobject_cast<const QLabel *>(widget()))
                return label->text();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && widget()->isEnabled())
            m_activation->activate();
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == pressAction())
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        return {};
    }

private:
    ClickActivation *m_activation;
};

QAccessibleInterface *clickableInterface(const QString &, QObject *object)
{
    auto *control = qobject_cast<QWidget *>(object);
    if (!control)
        return nullptr;
    if (ClickActivation *activation = ClickActivation::of(control))
        return new AccessibleClickable(control, activation);
    return nullptr;
}

bool isActivationKey(const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    default:
        return false;
    }
}

} // namespace

ClickActivation::ClickActivation(QWidget *control, ClickRole role)
    : QObject(control), m_control(control), m_role(role)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&clickableInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    control->setCursor(Qt::PointingHandCursor);
    control->installEventFilter(this);
    // A screen reader may have met the control before it became clickable;
    // the interface it was given then must make way for the clickable one.
    QAccessibleInterface *known = QAccessible::queryAccessibleInterface(control);
    if (known && !dynamic_cast<AccessibleClickable *>(known))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

ClickActivation *ClickActivation::of(const QObject *control)
{
    return control ? control->findChild<ClickActivation *>(QString(), Qt::FindDirectChildrenOnly)
                   : nullptr;
}

void ClickActivation::activate()
{
    emit activated();
}

bool ClickActivation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_control)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        m_pressed = true;
        // Taken here: the panel a control stands on must not act on it as well.
        event->accept();
        return true;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const bool click = m_pressed && m_control->rect().contains(mouse->position().toPoint());
        m_pressed = false;
        event->accept();
        if (click)
            activate();
        return true;
    }
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!isActivationKey(key))
            return false;
        event->accept();
        // A button (a fruit box) the window opened on acts at once, as a push
        // button does; a link only once the user chose it.
        if (!key->isAutoRepeat() && (m_arrived || m_role != ClickRole::Link))
            activate();
        return true;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // The focus a window hands out as it becomes active is not the user's
        // choice: a link it lands on waits until the user moves onto it. Coming
        // back to the window keeps what the user chose before.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            m_arrived = event->type() == QEvent::FocusIn;
        m_control->update();
        return false;
    }
    case QEvent::Paint:
        return paintWithRing(event);
    default:
        return false;
    }
}

bool ClickActivation::paintWithRing(QEvent *event)
{
    if (m_painting || !m_control->hasFocus())
        return false;
    // The control paints itself first, then the ring goes over it, so no
    // picture or tile can hide it.
    m_painting = true;
    QCoreApplication::sendEvent(m_control, event);
    m_painting = false;
    QPainter painter(m_control);
    drawFocusRing(&painter, m_control->rect());
    return true;
}

} // namespace orbelle
