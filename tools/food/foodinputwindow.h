#pragma once

#include "shell/inputwindow.h"

class QGroupBox;

namespace orbelle::food {

// frmFoodAstrologyMain: first, middle and last name and the date of birth.
class FoodInputWindow : public InputWindow
{
    Q_OBJECT

public:
    static constexpr const char *kFormName = "frmFoodAstrologyMain";

    explicit FoodInputWindow(ToolContext &context);

protected:
    void makeReading() override;

private:
    QGroupBox *makeNameFrame(QWidget *parent);
    QGroupBox *makeBirthDayFrame(QWidget *parent);
};

} // namespace orbelle::food
