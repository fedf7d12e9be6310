/*
 * Event filters that give a tool window the keys of a dialog. WindowKeys sees key presses that
 * reach the window itself, which are the keys its controls left unused. AccessKeysInFront sees
 * shortcut events on the window's buttons and settles access keys shared by several controls. Each
 * filter is a child of its window and is deleted with it. The three public functions only create
 * them.
 */
#include "windowkeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QWidget>

namespace orbelle {

namespace {

bool isEnter(const QKeyEvent *key)
{
    // The keypad's Enter carries KeypadModifier, which is masked out, so it counts as Enter;
    // Shift+Enter or Ctrl+Enter does not.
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
            // A focused button in another window, or a disabled one, leaves the key to the
            // window's own handling.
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

// Counts the parent steps up to the window: a direct child is 1, a button inside one frame is 2,
// and the window itself is 0.
int depth(const QWidget *w)
{
    int levels = 0;
    for (; w && !w->isWindow(); w = w->parentWidget())
        ++levels;
    return levels;
}

class AccessKeysInFront : public QObject
{
public:
    explicit AccessKeysInFront(QWidget *window) : QObject(window), m_window(window)
    {
        // Only buttons that exist now are watched; buttons added later get no filter.
        const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons)
            button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        const auto *shortcut = static_cast<QShortcutEvent *>(event);
        // A key that belongs to a single control keeps Qt's own handling.
        if (!shortcut->isAmbiguous())
            return false;
        // A menu title keeps its key: Alt+H opens Help even where a button's
        // caption carries the same letter ("Get My &Health Reading").
        const auto *mainWindow = qobject_cast<QMainWindow *>(m_window);
        if (auto *bar = mainWindow ? qobject_cast<QMenuBar *>(mainWindow->menuWidget()) : nullptr) {
            const QList<QAction *> menus = bar->actions();
            for (QAction *menu : menus) {
                // Only entries that open a menu qualify. mnemonic() returns the key marked by "&"
                // in the title.
                if (menu->isVisible() && menu->isEnabled() && menu->menu() &&
                    QKeySequence::mnemonic(menu->text()) == shortcut->key()) {
                    // Opens that menu, as the key would have done without the clash.
                    bar->setActiveAction(menu);
                    return true;
                }
            }
        }
        QAbstractButton *front = nullptr;
        const QList<QAbstractButton *> buttons = m_window->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons) {
            if (!button->isVisible() || !button->isEnabled() ||
                QKeySequence::mnemonic(button->text()) != shortcut->key())
                continue;
            // The deeper button wins; on equal depth the first one found is kept.
            if (!front || depth(button) > depth(front))
                front = button;
        }
        // Without a shown, enabled button carrying the key, Qt's default of moving the focus
        // applies.
        if (!front)
            return false;
        // Whichever of them the key reached, the one in front is pressed.
        front->setFocus(Qt::ShortcutFocusReason);
        front->click();
        return true;
    }

private:
    QWidget *m_window;
};

} // namespace

void letSharedAccessKeysAct(QWidget *window)
{
    new AccessKeysInFront(window);
}

void letEnterPressFocusedButton(QWidget *window)
{
    new WindowKeys(window, WindowKeys::Enter);
}

void letEscapeClose(QWidget *window)
{
    new WindowKeys(window, WindowKeys::Escape);
}

} // namespace orbelle
