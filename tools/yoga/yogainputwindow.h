#pragma once

#include "shell/inputwindow.h"

namespace orbelle::yoga {

// frmZodiacYogaMain: name and date of birth for a Zodiac Yoga reading.
class YogaInputWindow : public InputWindow
{
    Q_OBJECT

public:
    static constexpr const char *kFormName = "frmZodiacYogaMain";

    explicit YogaInputWindow(ToolContext &context);

protected:
    void makeReading() override;
};

} // namespace orbelle::yoga
