#include "windowkeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace orbelle {

namespace {

bool isEnter(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Sees the keys the focused control left unused, as they travel up to the window.
class WindowKeys : public QObject
{
public:
    enum Key { Enter, Escape };

    WindowKeys(QWidget *window, Key key) : QObject(window), m_window(window), m_key(key)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (m_key == Escape && key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            m_window->close();
            return true;
        }
        if (m_key == Enter && isEnter(key)) {
            auto *button = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
            if (button && button->window() == m_window && button->isEnabled()) {
                button->click();
                return true;
            }
        }
        return false;
    }

private:
    QWidget *m_window;
    Key m_key;
};

} // namespace

void letEnterPressFocusedButton(QWidget *window)
{
    new WindowKeys(window, WindowKeys::Enter);
}

void letEscapeClose(QWidget *window)
{
    new WindowKeys(window, WindowKeys::Escape);
}

} // namespace orbelle
