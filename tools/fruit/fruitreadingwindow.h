#pragma once

#include "shell/readingwindow.h"

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace orbelle {
class PictureBox;
}

namespace orbelle::fruit {

class FruitChoiceBox;

// frmFruitAstrologyDisplay: the chooser of twelve fruits (fraChoose) and the
// result (fraResult) lie one over the other; one of them is in front.
class FruitReadingWindow : public ReadingWindow
{
    Q_OBJECT

public:
    static constexpr const char *kFormName = "frmFruitAstrologyDisplay";

    FruitReadingWindow(ToolContext &context, QWidget *inputWindow);

    // Brings the chooser to the front; the result keeps its fruit behind it.
    void showChooser();
    // Shows fruit 0..11 in the result and brings it to the front.
    void choose(int fruit);

private:
    QFrame *makeChooser();
    QGroupBox *makeResult();

    QStackedWidget *m_frames = nullptr;
    QFrame *m_chooser = nullptr;
    QGroupBox *m_result = nullptr;
    std::array<FruitChoiceBox *, 12> m_boxes{};
    PictureBox *m_bigFruit = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_description = nullptr;
    QPushButton *m_resultBack = nullptr;
    int m_chosen = -1;
};

} // namespace orbelle::fruit
