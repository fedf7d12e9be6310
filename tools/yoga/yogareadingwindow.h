#pragma once

#include "core/birthdata.h"
#include "reading.h"
#include "shell/readingwindow.h"

#include <optional>

namespace orbelle::health {
class HealthDietPanel;
class HealthFitnessPanel;
} // namespace orbelle::health

namespace orbelle::yoga {

class AsanaTab;
class SignPanel;

// frmZodiacYogaDisplay: the sign profile, the Health texts of the sign and its asanas.
class YogaReadingWindow : public ReadingWindow
{
    Q_OBJECT

public:
    static constexpr const char *kFormName = "frmZodiacYogaDisplay";

    YogaReadingWindow(ToolContext &context, QWidget *inputWindow);

    // The reading of the person it was made for, whom the report and Save name.
    void showReading(const YogaReading &reading, const BirthData &person);
    // Opens the report of the reading shown, modal over this window.
    void openReport();

private:
    void backToSignFrame();

    QWidget *m_content; // everything below the menu bar
    SignPanel *m_sign;
    health::HealthDietPanel *m_diet;
    health::HealthFitnessPanel *m_fitness;
    AsanaTab *m_asanas;
    std::optional<YogaReading> m_reading;
    BirthData m_person;
};

} // namespace orbelle::yoga
