#pragma once

#include <QFont>
#include <QLabel>

namespace orbelle {

// A label of plain, unwrapped text that lays its text out once to size
// itself. QLabel works its hints out from three layouts of the text (at its
// preferred width, at any width and at none), which for unwrapped plain text
// come out the same; every window has dozens of labels, so the two spare
// layouts are a good part of making it. Wrapped or selectable text, indents,
// margins, frames, buddies, pictures and no text at all take QLabel's own
// way.
class PlainTextLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    bool isMeasuredOnce() const;

    // The last measurement and what it was made from.
    mutable QString m_measuredText;
    mutable QFont m_measuredFont;
    mutable Qt::Alignment m_measuredAlignment;
    mutable QSize m_textSize;
};

} // namespace orbelle
