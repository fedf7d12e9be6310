#pragma once

#include "content.h"
#include "reading.h"
#include "shell/readingwindow.h"

#include <vector>

class QLabel;
class QPlainTextEdit;
class QTabWidget;

namespace orbelle::food {

// frmFoodAstrologyDisplay: the Food reading on three tabs.
class FoodReadingWindow : public ReadingWindow
{
    Q_OBJECT

public:
    static constexpr const char *kFormName = "frmFoodAstrologyDisplay";

    FoodReadingWindow(ToolContext &context, QWidget *inputWindow);

    // Every field is replaced, so nothing of an earlier reading is left.
    void showReading(const FoodProfile &profile);

private:
    QWidget *makeTab(int tab, const char *frameName);

    // Each field of the profile and the label or box that shows it.
    struct FieldValue {
        const FoodField *field;
        QLabel *label;
        QPlainTextEdit *box;
    };
    std::vector<FieldValue> m_values;
};

} // namespace orbelle::food
