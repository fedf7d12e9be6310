#pragma once

// The Health diet and fitness tabs. Zodiac Yoga's reading window shows them
// again under its own control names, so the names that differ are given by the
// window that holds the panel.

#include "reading.h"

#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QPlainTextEdit;

namespace orbelle::health {

// A caption over some content: with no caption label the frame's own title
// carries the caption; otherwise the frame holds the caption label and the
// content sits beside it.
struct CaptionNames {
    const char *frame;
    const char *captionLabel; // nullptr: the frame is titled
};

struct DietPanelNames {
    const char *panel;
    const char *bodyPartCaption;
    CaptionNames excess; // the panel of an excess of the element
    CaptionNames low;
    std::array<const char *, 3> excessItemCaptions; // taken, avoid, remedy
    std::array<const char *, 3> lowItemCaptions;
    // Health stacks the four diet texts beside the constitution; Yoga sets them
    // side by side above it, with the excess and low panels side by side below.
    bool dietTextsSideBySide = false;
};

struct FitnessPanelNames {
    const char *panel;
    CaptionNames characteristics;
    const char *ratingsFrame;
    CaptionNames advice;
    int ratingColumns;
    std::array<const char *, 8> ratingOrder; // the rating labels, row by row
};

// Health's own names and arrangement.
const DietPanelNames &healthDietNames();
const FitnessPanelNames &healthFitnessNames();

// "Sun Sign and Diet": the sign, its body part, the four diet texts and the constitution.
class HealthDietPanel : public QWidget
{
    Q_OBJECT

public:
    explicit HealthDietPanel(const DietPanelNames &names, QWidget *parent = nullptr);
    void showReading(const HealthReading &reading);

private:
    // The frame of an excess or a low of the element.
    struct ElementPanel {
        QLabel *element = nullptr;
        QPlainTextEdit *description = nullptr;
        std::array<QLabel *, 3> items{}; // taken, avoid, remedy
    };

    QLabel *m_sign;
    QLabel *m_bodyPart;
    std::array<QPlainTextEdit *, 4> m_dietTexts{}; // problems, required, avoid, advice
    QLabel *m_constitutionType;
    QLabel *m_constitutionDescription;
    ElementPanel m_excess;
    ElementPanel m_low;
};

// "Sun Sign and Fitness": the eight ratings and the fitness advice.
class HealthFitnessPanel : public QWidget
{
    Q_OBJECT

public:
    explicit HealthFitnessPanel(const FitnessPanelNames &names, QWidget *parent = nullptr);
    void showReading(const HealthReading &reading);

private:
    struct Rating {
        QLabel *label;
        const char *FitnessProfile::*value;
    };
    std::vector<Rating> m_ratings; // in the order they stand
    QPlainTextEdit *m_advice;
};

} // namespace orbelle::health
