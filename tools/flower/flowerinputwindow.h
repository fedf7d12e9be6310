#pragma once

#include "shell/inputwindow.h"

namespace orbelle::flower {

// frmFlowerAstrologyMain: name and date of birth for a Flower reading, or a
// saved reading to open. It has no exit button; File > Exit closes it.
class FlowerInputWindow : public InputWindow
{
    Q_OBJECT

public:
    static constexpr const char *kFormName = "frmFlowerAstrologyMain";

    explicit FlowerInputWindow(ToolContext &context);

protected:
    void makeReading() override;
};

} // namespace orbelle::flower
