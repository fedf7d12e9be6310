#pragma once

#include "content.h"
#include "shell/readingwindow.h"

class QTabWidget;

namespace orbelle::food {

// frmFoodAstrologyDisplay: the Food reading on three tabs.
class FoodReadingWindow : public ReadingWindow
{
    Q_OBJECT

public:
    FoodReadingWindow(ToolContext &context, QWidget *inputWindow);

    // Every field is replaced, so nothing of an earlier reading is left.
    void showReading(const FoodProfile &profile);

private:
    QWidget *makeTab(int tab, const char *frameName);
};

} // namespace orbelle::food
