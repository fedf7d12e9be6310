#pragma once

#include "core/birthdata.h"
#include "reading.h"
#include "shell/readingwindow.h"

#include <array>
#include <optional>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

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
    static constexpr const char *kFormName = "frmFinancialAstrologyDisplay";

    FinancialReadingWindow(ToolContext &context, QWidget *inputWindow);

    // The reading of the person it was made for, whom the report and Save name.
    void showReading(const FinancialReading &reading, const BirthData &person);
    // Opens the report of the reading shown, modal over this window. Switched
    // off in this edition unless the suite runs with --all-tools.
    void openReport();

private:
    QWidget *makeSignProfileTab();
    QWidget *makeFinancialProfileTab();
    void addShortField(QGridLayout *grid, int row, int column, const char *captionName,
                       const char *caption, const char *valueName, QString FinancialReading::*shown,
                       QWidget *parent);

    // The boxes of the reading and the part of it each shows.
    struct ShortField {
        QLineEdit *box;
        QString FinancialReading::*shown;
    };
    struct TextField {
        QPlainTextEdit *box;
        QString FinancialReading::*shown;
    };
    struct AttributeRow {
        QLabel *name = nullptr;
        QLabel *statement = nullptr;
    };

    QTabWidget *m_tabs = nullptr;
    QLabel *m_sign = nullptr;
    PictureBox *m_picture = nullptr;
    std::vector<ShortField> m_shortFields;
    std::vector<TextField> m_textFields;
    std::array<AttributeRow, kAttributeCount> m_attributes{};
    std::optional<FinancialReading> m_reading;
    BirthData m_person;
};

} // namespace orbelle::financial
