#pragma once

#include "core/birthdata.h"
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
    static constexpr const char *kFormName = "frmHealthAstrologyDisplay";

    HealthReadingWindow(ToolContext &context, QWidget *inputWindow);

    // The reading of the person it was made for, whom the report and Save name.
    void showReading(const HealthReading &reading, const BirthData &person);
    // Opens the report of the reading shown, modal over this window.
    void openReport();

private:
    QWidget *m_content; // everything below the menu bar
    HealthDietPanel *m_diet;
    HealthFitnessPanel *m_fitness;

    std::optional<HealthReading> m_reading;
    BirthData m_person;
};

} // namespace orbelle::health
