#include "plaintextlabel.h"

#include <QStyle>

namespace orbelle {

bool PlainTextLabel::isMeasuredOnce() const
{
    return textFormat() == Qt::PlainText && !text().isEmpty() && !wordWrap() && margin() == 0 &&
           indent() <= 0 && frameWidth() == 0 && !buddy() && pixmap().isNull() &&
           !(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
}

QSize PlainTextLabel::sizeHint() const
{
    if (!isMeasuredOnce())
        return QLabel::sizeHint();
    ensurePolished();
    if (!m_textSize.isValid() || m_measuredText != text() || m_measuredFont != font() ||
        m_measuredAlignment != alignment()) {
        // The layout QLabel makes at its preferred width, in the same box and
        // with the same flags; centring is left out, as QLabel leaves it, so
        // no rounding creeps into the size.
        const Qt::LayoutDirection direction =
            text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const Qt::Alignment flags = QStyle::visualAlignment(direction, alignment()) &
                                    ~Qt::Alignment(Qt::AlignVCenter | Qt::AlignHCenter);
        const QMargins margins = contentsMargins();
        const int width = 2000 - margins.left() - margins.right();
        m_textSize = fontMetrics().boundingRect(0, 0, width, 2000, int(flags), text()).size();
        m_measuredText = text();
        m_measuredFont = font();
        m_measuredAlignment = alignment();
    }
    const QMargins margins = contentsMargins();
    return m_textSize.grownBy(margins).expandedTo(minimumSize());
}

QSize PlainTextLabel::minimumSizeHint() const
{
    // Unwrapped, the text needs its whole size at any width.
    return isMeasuredOnce() ? sizeHint() : QLabel::minimumSizeHint();
}

} // namespace orbelle
