#pragma once

#include "shell/inputwindow.h"

namespace orbelle::fruit {

// frmFruitAstrologyMain: the name, and the way to the fruit chooser.
class FruitInputWindow : public InputWindow
{
    Q_OBJECT

public:
    static constexpr const char *kFormName = "frmFruitAstrologyMain";

    explicit FruitInputWindow(ToolContext &context);

protected:
    void makeReading() override;
};

} // namespace orbelle::fruit
