#include "nameboxfilter.h"

#include "core/namefilter.h"
#include "platform.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace orbelle {

namespace {

bool typesACharacter(const QKeyEvent *key)
{
    if (key->text().isEmpty())
        return false;
    // A key held with Control alone, or Control and Shift, edits (copy, paste,
    // undo) and types nothing: the line edit drops those. Every other key that
    // carries text types it, Control+Alt (AltGr on some keyboards), Alt, Meta
    // and keypad keys included; shortcuts were taken before it arrived here.
    // Format characters are typed whatever the modifiers.
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    if (key->text().at(0).category() != QChar::Other_Format &&
        (modifiers == Qt::ControlModifier ||
         modifiers == (Qt::ControlModifier | Qt::ShiftModifier)))
        return false;
    // Tab, Backtab, Escape and Delete carry control characters but move the
    // focus or edit; they are not typed into the box.
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        return false;
    default:
        return true;
    }
}

// The line edit's own Paste entry, by its name where Qt gives one, else by
// its caption as Qt translates it.
bool isPasteEntry(const QAction *action)
{
    if (action->objectName() == QLatin1String("edit-paste"))
        return true;
    const QString caption = action->text().section(QLatin1Char('\t'), 0, 0);
    return caption == QCoreApplication::translate("QLineEdit", "&Paste");
}

} // namespace

NameBoxFilter::NameBoxFilter(QLineEdit *box, Platform &platform, QString refusalMessage)
    : QObject(box), m_box(box), m_platform(platform), m_refusalMessage(std::move(refusalMessage))
{
    box->installEventFilter(this);
    // Letters A to Z need no input method; one would commit accented or
    // composed text past the key filter. What one still sends is filtered.
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool NameBoxFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::InputMethod:
        return filterComposedText(static_cast<QInputMethodEvent *>(event));
    case QEvent::ShortcutOverride:
        // Paste is the box's own key, not a window shortcut.
        if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::ContextMenu:
        return showContextMenu(static_cast<QContextMenuEvent *>(event)->globalPos());
    case QEvent::MouseButtonRelease:
        // X11 pastes the selection with the middle button.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection() && !m_box->isReadOnly()) {
            pasteFrom(int(QClipboard::Selection));
            return true;
        }
        return false;
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString text = drop->mimeData() ? drop->mimeData()->text() : QString();
        if (!text.isEmpty()) {
            m_box->setCursorPosition(m_box->cursorPositionAt(drop->position().toPoint()));
            offer(text);
        }
        drop->acceptProposedAction();
        return true;
    }
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->matches(QKeySequence::Paste)) {
        pasteFrom(int(QClipboard::Clipboard));
        return true;
    }
    if (!typesACharacter(key))
        return false;
    const QString typed = key->text();
    const QChar first = typed.at(0);
    const std::optional<QChar> accepted = acceptedNameCharacter(first);
    if (!accepted || typed.size() != 1) {
        m_platform.showMessage(m_box, MessageIcon::Information, m_refusalMessage);
        return true;
    }
    if (*accepted == first)
        return false;
    m_box->insert(QString(*accepted));
    return true;
}

bool NameBoxFilter::filterComposedText(const QInputMethodEvent *event)
{
    // Text being composed is not shown; what is committed goes through the
    // filter as typed keys would.
    const FilteredName filtered = typeThroughNameFilter(event->commitString());
    if (filtered.refused) {
        m_platform.showMessage(m_box, MessageIcon::Information, m_refusalMessage);
        return true;
    }
    if (!filtered.text.isEmpty())
        m_box->insert(filtered.text);
    return true;
}

void NameBoxFilter::offer(const QString &text)
{
    if (m_box->isReadOnly() || text.isEmpty())
        return;
    const FilteredName filtered = typeThroughNameFilter(text);
    if (filtered.refused) {
        m_platform.showMessage(m_box, MessageIcon::Information, m_refusalMessage);
        return;
    }
    m_box->insert(filtered.text);
}

void NameBoxFilter::pasteFrom(int clipboardMode)
{
    offer(QGuiApplication::clipboard()->text(QClipboard::Mode(clipboardMode)));
}

bool NameBoxFilter::showContextMenu(const QPoint &globalPos)
{
    QMenu *menu = m_box->createStandardContextMenu();
    if (!menu)
        return false;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (isPasteEntry(action)) {
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this,
                    [this] { pasteFrom(int(QClipboard::Clipboard)); });
        }
    }
    menu->popup(globalPos);
    return true;
}

} // namespace orbelle
