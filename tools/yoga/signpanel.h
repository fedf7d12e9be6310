#pragma once

#include "reading.h"

#include <QWidget>

namespace orbelle {
class PictureBox;
class Platform;
} // namespace orbelle

namespace orbelle::yoga {

// Frame7, "Sun Sign Characteristics": the sign profile, its picture and the traits.
class SignPanel : public QWidget
{
    Q_OBJECT

public:
    SignPanel(Platform &platform, QWidget *parent);
    void showReading(const YogaReading &reading);
};

} // namespace orbelle::yoga
