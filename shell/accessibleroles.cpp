/*
 * Lets a window or text view be announced to assistive technology in a role other than the one its
 * class gives. giveRole stores the role as a dynamic property on the widget and, once per process,
 * installs a factory. When Qt's accessibility layer asks for a widget's interface, that factory
 * answers with a QAccessibleWidget in the stored role, or, for the Document role on a QTextEdit,
 * with an AccessibleDocument that serves the text interface from the view's document and cursor.
 * Widgets without the property get nullptr from it and are left to Qt's other factories. An
 * interface already built in another role is deleted so the next query builds the new one.
 */
#include "accessibleroles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace orbelle {

namespace {

// The property's int value is a QAccessible::Role; roleInterface reads it back.
const char *const kRoleProperty = "orbelleAccessibleRole";

// The view's text as a reader walks it, through the view's own cursor rules.
class AccessibleDocument : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    // Every offset below is a QTextCursor position in the view's document, clamped to 0 through
    // characterCount().
    explicit AccessibleDocument(QTextEdit *view)
        : QAccessibleWidget(view, QAccessible::Document), m_view(view)
    {
    }

    // Qt asks for each interface by type; only the text interface is added here, and every other
    // type is answered by QAccessibleWidget.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // These flags are set unconditionally; they are not read from the view's own read-only
    // setting.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        // The Value is the whole plain text, the same string a NoBoundary request returns.
        if (t == QAccessible::Value)
            return plainText();
        return QAccessibleWidget::text(t);
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = m_view->textCursor();
        // There is only one selection, index 0, the view's cursor selection; any other index, or
        // no selection, reports 0 to 0.
        if (selectionIndex == 0 && cursor.hasSelection()) {
            *startOffset = cursor.selectionStart();
            *endOffset = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return m_view->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        // Since the view holds a single selection, adding one replaces whatever was selected.
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = m_view->textCursor();
        cursor.clearSelection();
        m_view->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        // The anchor is at the start and the position at the end, so an end before the start gives
        // a backward selection; both offsets are clamped into the document.
        QTextCursor cursor = cursorAt(startOffset);
        cursor.setPosition(clamp(endOffset), QTextCursor::KeepAnchor);
        m_view->setTextCursor(cursor);
    }
    int cursorPosition() const override { return m_view->textCursor().position(); }
    void setCursorPosition(int position) override { m_view->setTextCursor(cursorAt(position)); }
    QString text(int startOffset, int endOffset) const override
    {
        QTextCursor cursor = cursorAt(startOffset);
        cursor.setPosition(clamp(endOffset), QTextCursor::KeepAnchor);
        return plain(cursor.selectedText());
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override
    {
        int start = 0;
        int end = 0;
        textAtOffset(offset, boundaryType, &start, &end);
        // Finds the unit around offset, then the unit around the character just before its start;
        // if the unit around offset runs 10 to 20, the answer is the unit around 9. A unit
        // starting at 0 has nothing before it, reported as -1, -1 and empty text.
        if (start <= 0) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return textAtOffset(start - 1, boundaryType, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override
    {
        int start = 0;
        int end = 0;
        textAtOffset(offset, boundaryType, &start, &end);
        // A unit reaching the document's end has nothing after it; otherwise a unit running 10 to
        // 20 gives the unit around offset 20.
        if (end >= characterCount()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return textAtOffset(end, boundaryType, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override
    {
        QTextCursor cursor = cursorAt(offset);
        // Lines are the default, so LineBoundary keeps StartOfLine and EndOfLine, which follow the
        // document's laid-out lines.
        QTextCursor::MoveOperation toStart = QTextCursor::StartOfLine;
        QTextCursor::MoveOperation toEnd = QTextCursor::EndOfLine;
        switch (boundaryType) {
        // One character: the cursor stays where it is and selects the next character.
        case QAccessible::CharBoundary:
            toStart = QTextCursor::NoMove;
            toEnd = QTextCursor::NextCharacter;
            break;
        case QAccessible::WordBoundary:
            toStart = QTextCursor::StartOfWord;
            toEnd = QTextCursor::EndOfWord;
            break;
        // Sentences are not found separately; a sentence request gets the whole block, as a
        // paragraph request does.
        case QAccessible::SentenceBoundary:
        case QAccessible::ParagraphBoundary:
            toStart = QTextCursor::StartOfBlock;
            toEnd = QTextCursor::EndOfBlock;
            break;
        case QAccessible::LineBoundary:
            break;
        // NoBoundary means the whole text, whatever the offset.
        case QAccessible::NoBoundary:
            *startOffset = 0;
            *endOffset = characterCount();
            return plainText();
        }
        cursor.movePosition(toStart);
        const int start = cursor.position();
        cursor.movePosition(toEnd, QTextCursor::KeepAnchor);
        *startOffset = start;
        *endOffset = cursor.position();
        return plain(cursor.selectedText());
    }
    // For example, a document holding "ab" counts 3 in QTextDocument and 2 here.
    int characterCount() const override
    {
        // The document's last position is the end of its last block.
        return std::max(0, m_view->document()->characterCount() - 1);
    }
    QRect characterRect(int offset) const override
    {
        // cursorRect is in viewport coordinates; only the top-left corner is mapped to the screen,
        // and the size is kept.
        const QRect inView = m_view->cursorRect(cursorAt(offset));
        return QRect(m_view->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        // The inverse of characterRect: screen point to viewport point, then to the nearest cursor
        // position.
        const QPoint inView = m_view->viewport()->mapFromGlobal(point);
        return m_view->cursorForPosition(inView).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        Q_UNUSED(endIndex);
        // The cursor is moved only to scroll: the user's cursor and selection are put back
        // afterwards, so only the scroll position changes. Only the start index is brought into
        // view.
        const QTextCursor keep = m_view->textCursor();
        m_view->setTextCursor(cursorAt(startIndex));
        m_view->ensureCursorVisible();
        m_view->setTextCursor(keep);
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    int clamp(int offset) const { return std::clamp(offset, 0, characterCount()); }
    QTextCursor cursorAt(int offset) const
    {
        QTextCursor cursor(m_view->document());
        cursor.setPosition(clamp(offset));
        return cursor;
    }
    QString plainText() const { return m_view->document()->toPlainText(); }
    // A selection marks line and paragraph ends with its own separators.
    static QString plain(QString text)
    {
        // Both separators become newlines, so ranges read as plain lines, as the whole-text Value
        // does.
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        return text;
    }

    QTextEdit *m_view;
};

// Qt calls this factory for objects it has no interface for yet; nullptr leaves the object to Qt's
// other factories. The Document role is honoured only on a QTextEdit; on any other widget that
// property yields nothing from here.
QAccessibleInterface *roleInterface(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    if (role.toInt() == QAccessible::Document) {
        if (auto *view = qobject_cast<QTextEdit *>(widget))
            return new AccessibleDocument(view);
        return nullptr;
    }
    // Any other stored role, for example Dialog from exposeAsDialog, gets Qt's generic widget
    // interface with only the role replaced.
    return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
}

void giveRole(QWidget *widget, QAccessible::Role role)
{
    // A function-local static, so the factory is installed once, on the first giveRole call.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&roleInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // The property is set before the query below, so an interface rebuilt after the deletion picks
    // up the new role.
    widget->setProperty(kRoleProperty, int(role));
    // An interface made before the role was given must make way.
    QAccessibleInterface *known = QAccessible::queryAccessibleInterface(widget);
    // Only an interface in a different role is deleted; the next query goes through the factory
    // again and finds the property.
    if (known && known->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

} // namespace

void exposeAsDialog(QWidget *window)
{
    giveRole(window, QAccessible::Dialog);
}

void exposeAsDocument(QTextEdit *view)
{
    giveRole(view, QAccessible::Document);
}

} // namespace orbelle
