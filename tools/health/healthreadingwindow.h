#pragma once

#include "reading.h"
#include "shell/readingwindow.h"

#include <optional>

namespace orbelle::health {

class HealthDietPanel;
class HealthFitnessPanel;

// frmHealthAstrologyDisplay: the reading on two tabs, diet and fitness.
class HealthReadingWindow : public ReadingWindow
{
    Q_OBJECT

public:
    HealthReadingWindow(ToolContext &context, QWidget *inputWindow);

    void showReading(const HealthReading &reading);
    // Opens the report of the reading shown, modal over this window.
    void openReport();

private:
    HealthDietPanel *m_diet;
    HealthFitnessPanel *m_fitness;

    std::optional<HealthReading> m_reading;
};

} // namespace orbelle::health
