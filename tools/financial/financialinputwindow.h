#pragma once

#include "shell/inputwindow.h"

namespace orbelle::financial {

// frmFinancialAstrologyMain: name and date of birth for a Financial reading.
// It has no menu bar and no exit button; the launcher or the close box ends it.
class FinancialInputWindow : public InputWindow
{
    Q_OBJECT

public:
    static constexpr const char *kFormName = "frmFinancialAstrologyMain";

    explicit FinancialInputWindow(ToolContext &context);

protected:
    void makeReading() override;
};

} // namespace orbelle::financial
