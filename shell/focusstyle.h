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
};

// The suite's focus ring, for controls that draw their own.
void drawFocusRing(QPainter *painter, const QRect &rect);

} // namespace orbelle
