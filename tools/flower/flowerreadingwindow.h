#pragma once

#include "core/birthdata.h"
#include "reading.h"
#include "shell/readingwindow.h"

#include <optional>

class QLabel;

namespace orbelle {
class PictureBox;
}

namespace orbelle::flower {

// frmFlowerAstrologyDisplay: the sign, its lucky flowers and plants, their
// story, the sign's traits and a picture of its flower.
class FlowerReadingWindow : public ReadingWindow
{
    Q_OBJECT

public:
    static constexpr const char *kFormName = "frmFlowerAstrologyDisplay";

    FlowerReadingWindow(ToolContext &context, QWidget *inputWindow);

    // Replaces every field and the picture.
    // The reading of the person it was made for, whom the report and Save name.
    void showReading(const FlowerReading &reading, const BirthData &person);
    // Opens the report of the reading shown, modal over this window.
    void openReport();

private:
    QWidget *makeFlowerPanel(QWidget *parent);
    QWidget *makeProfilePanel(QWidget *parent);
    struct TraitsPanel {
        const char *captionName;
        const char *caption;
        const char *valueName;
        const char *FlowerProfile::*field;
    };
    QWidget *makeTraitsPanel(const TraitsPanel &traits, QLabel *&value, QWidget *parent);

    std::optional<FlowerReading> m_reading;
    BirthData m_person;
    QLabel *m_sign = nullptr;
    QLabel *m_flowers = nullptr;
    QLabel *m_plants = nullptr;
    QLabel *m_story = nullptr;
    QLabel *m_positive = nullptr;
    QLabel *m_negative = nullptr;
    PictureBox *m_flower = nullptr;
};

} // namespace orbelle::flower
