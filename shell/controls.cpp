#include "controls.h"

#include "fonts.h"
#include "plaintextlabel.h"
#include "twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace orbelle {

namespace {

constexpr int kButtonHeightTwips = 495;
// Pixels between a caption and each side of its button.
constexpr int kCaptionRoom = 12;

// The caption as the button shows it: an access key's "&" is not drawn, and
// "&&" is one "&".
QString shownCaption(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && ++i == caption.size())
            break;
        shown += caption[i];
    }
    return shown;
}

} // namespace

QPushButton *makeButton(const char *objectName, const QString &caption, QWidget *parent,
                        ButtonWidth width)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFont(verdana(8.25, true));
    button->setAutoDefault(false);
    // One height across the suite, the launcher's designed 495 twips, and
    // room on both sides of the caption so it never touches the edges.
    button->setFixedHeight(px(kButtonHeightTwips));
    if (width == ButtonWidth::FitsCaption)
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(shownCaption(caption)) +
                                2 * kCaptionRoom);
    return button;
}

QLabel *makeLabel(const char *objectName, const QString &text, const QFont &font,
                  const QColor &colour, QWidget *parent)
{
    auto *label = new PlainTextLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QPlainTextEdit *makeReadingBox(const char *objectName, QWidget *parent)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(objectName));
    box->setReadOnly(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setFont(verdana(8.25));
    paintWidget(box, kBeige, Qt::black);
    return box;
}

QGroupBox *makeFrame(const char *objectName, const QString &title, const QColor &titleColour,
                     QWidget *parent)
{
    auto *frame = new QGroupBox(title, parent);
    frame->setObjectName(QLatin1String(objectName));
    // Named by its own caption: a frame inside another would otherwise be
    // read out by the outer frame's.
    if (!title.isEmpty())
        frame->setAccessibleName(shownCaption(title));
    frame->setFont(verdana(8.25, true));
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, titleColour);
    frame->setPalette(palette);
    return frame;
}

} // namespace orbelle
