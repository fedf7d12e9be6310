#pragma once

#include <QProxyStyle>

class QPainter;

namespace orbelle {

// The suite's style: Fusion, with the keyboard focus drawn plainly on every
// control, read-only text boxes and buttons on coloured windows included,
// where Fusion's own cue is faint or missing.
class FocusStyle : public QProxyStyle
{
    Q_OBJECT

public:
    FocusStyle();

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    // Every menu bar asks for its overflow arrow when it is made, though the
    // arrow shows only on a window too narrow for its menus; reading it then
    // would load every image plugin at start-up. It is read when first drawn.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

// The suite's focus ring, for controls that draw their own.
void drawFocusRing(QPainter *painter, const QRect &rect);

} // namespace orbelle
