#include "nameboxfilter.h"

#include "core/namefilter.h"
#include "platform.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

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
    if (watched == m_box && event->type() == QEvent::InputMethod)
        return filterComposedText(static_cast<QInputMethodEvent *>(event));
    if (watched != m_box || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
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

} // namespace orbelle
