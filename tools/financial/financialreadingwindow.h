#pragma once

#include "reading.h"
#include "shell/readingwindow.h"

class QGridLayout;
class QLineEdit;
class QPushButton;

namespace orbelle {
class PictureBox;
}

namespace orbelle::financial {

// frmFinancialAstrologyDisplay: the sign profile and the money profile on the
// two tabs of the tab strip TS.
class FinancialReadingWindow : public ReadingWindow
{
    Q_OBJECT

public:
    FinancialReadingWindow(ToolContext &context, QWidget *inputWindow);

    void showReading(const FinancialReading &reading);
    // Opens the report of the kept reading, modal over this window. Switched
    // off in this edition unless the suite runs with --all-tools.
    void openReport();

private:
    QWidget *makeSignProfileTab();
    QWidget *makeFinancialProfileTab();
    void addShortField(QGridLayout *grid, int row, int column, const char *captionName,
                       const char *caption, const char *valueName, QWidget *parent);

    PictureBox *m_picture = nullptr;
};

} // namespace orbelle::financial
