#pragma once

#include <QObject>

class QWidget;

namespace orbelle {

// What a clickable control is to a screen reader.
enum class ClickRole {
    Link,   // opens a page, a tool or an asana's details
    Button, // chooses something, as a fruit box does
};

// The one rule every clickable control of the suite follows, attached to the
// control: a left press and a release inside it, or Enter or Space while it
// has the keyboard focus (for a link, once the user moved the focus onto it),
// activate it; the suite's focus ring shows where the
// focus is; screen readers meet it in its role with a press action. The
// control's own look (text, picture, underline on hover) stays its own.
class ClickActivation : public QObject
{
    Q_OBJECT

public:
    ClickActivation(QWidget *control, ClickRole role);

    // The activation attached to a control, or nullptr.
    static ClickActivation *of(const QObject *control);

    QWidget *control() const { return m_control; }
    ClickRole role() const { return m_role; }

    // As a click would: emits activated().
    void activate();

signals:
    void activated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool paintWithRing(QEvent *event);

    QWidget *m_control;
    ClickRole m_role;
    bool m_pressed = false;
    bool m_painting = false;
    // The user moved the focus onto the control, so Enter and Space may open a link.
    bool m_arrived = false;
};

} // namespace orbelle
