#pragma once

#include <QProxyStyle>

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
};

} // namespace orbelle
