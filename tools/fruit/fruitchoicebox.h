#pragma once

#include "shell/picturebox.h"

namespace orbelle::fruit {

// One small fruit of the chooser (picSmallFruit_k): a click, or Enter or
// Space while it has the focus, chooses it. It takes the focus with Tab and
// carries the fruit's name for screen readers and as its tooltip.
class FruitChoiceBox : public PictureBox
{
    Q_OBJECT

public:
    FruitChoiceBox(int fruit, QWidget *parent = nullptr);

    int fruit() const { return m_fruit; }

signals:
    void chosen(int fruit);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_fruit;
};

} // namespace orbelle::fruit
