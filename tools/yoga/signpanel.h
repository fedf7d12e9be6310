#pragma once

#include "reading.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPlainTextEdit;

namespace orbelle {
class PictureBox;
class Platform;
} // namespace orbelle

namespace orbelle::yoga {

// Frame7, "Sun Sign Characteristics": the sign profile, its picture and the traits.
class SignPanel : public QWidget
{
    Q_OBJECT

public:
    SignPanel(Platform &platform, QWidget *parent);
    void showReading(const YogaReading &reading);

    // A page's height is its height for the tab's width; its hint gives the
    // width it prefers without laying its wrapped texts out again at that
    // width for a height the tab control does not use.
    QSize sizeHint() const override;

private:
    std::vector<QLabel *> m_values; // the profile's values, top to bottom
    QPlainTextEdit *m_positiveTraits;
    QPlainTextEdit *m_negativeTraits;
    PictureBox *m_picture;
};

} // namespace orbelle::yoga
