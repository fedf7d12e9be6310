#pragma once

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

namespace orbelle::test {

// The visible top-level window with that form name, or nullptr.
inline QWidget *visibleWindow(const QString &formName)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == formName && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Any top-level window with that form name that still exists, shown or not.
inline QWidget *loadedWindow(const QString &formName)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == formName)
            return widget;
    }
    return nullptr;
}

// A control of a loaded window, by its name; nullptr when either is missing.
template <class T> T *in(const QString &form, const QString &name)
{
    QWidget *window = loadedWindow(form);
    return window ? window->findChild<T *>(name) : nullptr;
}

// Clicks a control (a button, a link, an asana's name) of a loaded window;
// false when either is missing, so the caller's QVERIFY stops the test there.
[[nodiscard]] inline bool click(const QString &form, const char *control)
{
    auto *widget = in<QWidget>(form, QLatin1String(control));
    if (!widget)
        return false;
    QTest::mouseClick(widget, Qt::LeftButton);
    return true;
}

// Triggers a menu entry of a window; false when it is missing.
[[nodiscard]] inline bool trigger(const QObject *window, const QString &entry)
{
    auto *action = window ? window->findChild<QAction *>(entry) : nullptr;
    if (!action)
        return false;
    action->trigger();
    return true;
}

// What a control shows: a label's, box's, document's, button's or menu entry's text, a
// list's current entry, a frame's or menu's title. A missing control reads
// "<no NAME>", so a comparison fails on it instead of crashing.
inline QString textOf(const QObject *parent, const QString &name)
{
    const QObject *control = parent ? parent->findChild<QObject *>(name) : nullptr;
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return box->text();
    if (const auto *list = qobject_cast<const QComboBox *>(control))
        return list->currentText();
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(control))
        return text->toPlainText();
    if (const auto *rich = qobject_cast<const QTextEdit *>(control))
        return rich->toPlainText();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    if (const auto *menu = qobject_cast<const QMenu *>(control))
        return menu->title();
    if (const auto *action = qobject_cast<const QAction *>(control))
        return action->text();
    return QStringLiteral("<no %1>").arg(name);
}

// Makes a window the active one, as a click on it would; false when it is
// missing or does not become active.
[[nodiscard]] inline bool activate(QWidget *window)
{
    if (!window)
        return false;
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// Lets closed windows finish deleting themselves.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every top-level window that still exists, shown or hidden.
inline QStringList leftoverWindows()
{
    QStringList names;
    for (QWidget *widget : QApplication::topLevelWidgets())
        names << widget->objectName() + (widget->isVisible() ? "" : " (hidden)");
    return names;
}

inline QStringList visibleWindowNames()
{
    QStringList names;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            names << widget->objectName();
    }
    return names;
}

// Picks a list entry the way a user does: by its text.
inline bool pick(QComboBox *list, const QString &text)
{
    if (!list)
        return false;
    const int index = list->findText(text);
    if (index < 0)
        return false;
    list->setCurrentIndex(index);
    return true;
}

// Fills a name box and the three lists of an input window.
inline bool enterBirth(QWidget *window, const QString &typed, const QString &day,
                       const QString &month, const QString &year)
{
    auto *name = window->findChild<QLineEdit *>(QStringLiteral("txtName"));
    if (!name)
        return false;
    name->setFocus();
    name->clear();
    QTest::keyClicks(name, typed);
    return pick(window->findChild<QComboBox *>(QStringLiteral("cboDate")), day) &&
           pick(window->findChild<QComboBox *>(QStringLiteral("cboMonth")), month) &&
           pick(window->findChild<QComboBox *>(QStringLiteral("cboYear")), year);
}

} // namespace orbelle::test
