#include "focusstyle.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>

namespace orbelle {

// A ring that shows on light and dark backgrounds alike.
void drawFocusRing(QPainter *painter, const QRect &rect)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QColor(0x00, 0x78, 0xD7), 2));
    painter->drawRect(rect.adjusted(1, 1, -2, -2));
    painter->setPen(QPen(Qt::white, 1));
    painter->drawRect(rect.adjusted(3, 3, -4, -4));
    painter->restore();
}

FocusStyle::FocusStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void FocusStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!(option->state & State_HasFocus))
        return;
    if (element == CE_PushButtonBevel ||
        (element == CE_ShapedFrame && qobject_cast<const QAbstractScrollArea *>(widget)))
        drawFocusRing(painter, option->rect);
}

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    // A tab bar marks its focused tab with the style's thin dotted line, which
    // vanishes on the dark bars; styled bars ask for it too.
    if (element == PE_FrameFocusRect && qobject_cast<const QTabBar *>(widget)) {
        drawFocusRing(painter, option->rect.adjusted(-3, -2, 3, 2));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // Fusion shades a tab frame from its window colour, which on the suite's
    // black pages leaves its lower and right edges black on black: the frame
    // gets the bronze of the tabs above it, all round.
    if (element == PE_FrameTabWidget && option->palette.color(QPalette::Window).lightness() < 64) {
        painter->save();
        painter->setPen(QColor(0x80, 0x60, 0x40));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
}

} // namespace orbelle
