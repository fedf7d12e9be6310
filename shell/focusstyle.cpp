#include "focusstyle.h"

#include <QAbstractScrollArea>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>

namespace orbelle {

namespace {

// A standard icon that asks the style for its picture only once it is drawn
// or measured.
class DeferredStandardIcon : public QIconEngine
{
public:
    DeferredStandardIcon(const QStyle *style, QStyle::StandardPixmap which)
        : m_style(style), m_which(which)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // The style has a picture for every icon deferred here.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
    QIconEngine *clone() const override { return new DeferredStandardIcon(*this); }

private:
    const QIcon &icon()
    {
        if (!m_loaded && m_style) {
            m_icon = m_style->standardIcon(m_which);
            m_loaded = true;
        }
        return m_icon;
    }

    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
    bool m_loaded = false;
};

} // namespace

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

QIcon FocusStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                               const QWidget *widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredStandardIcon(baseStyle(), icon));
    return QProxyStyle::standardIcon(icon, option, widget);
}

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
