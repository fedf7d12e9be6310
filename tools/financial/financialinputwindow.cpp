/*
 * Builds the Financial input window: the invitation text, a Personal Details frame holding the
 * base window's birth-entry panel, the reading and open buttons, and the banners. makeReading
 * takes what was entered and works out the sun sign from month and day alone. It records that sign
 * as this tool's last sign, then fills the reading window with that sign's reading and shows it in
 * place of this window.
 */
#include "financialinputwindow.h"

#include "financialreadingwindow.h"
#include "financialstyle.h"
#include "financialtool.h"
#include "reading.h"
#include "shell/banners.h"
#include "shell/birthentrypanel.h"
#include "shell/controls.h"
#include "shell/fonts.h"
#include "shell/launcherpanel.h"
#include "shell/linklabel.h"
#include "shell/suitestate.h"
#include "shell/toolwindowregistry.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orbelle::financial {

FinancialInputWindow::FinancialInputWindow(ToolContext &context)
    : InputWindow(context, kTool, QStringLiteral("QJ Financial Astrology"), style::kGold,
                  EntryCaptions{"Name", "Birth Day"})
{
    auto *central = new QWidget(this);
    paintWidget(central, style::kBackground, style::kText);
    setCentralWidget(central);

    QLabel *invitation = makeLabel(
        "Label3",
        QStringLiteral("Are you worrying about why you cant save money however hard your try? "
                       "What kind of person are you when it comes to financial dealings? Let QJ "
                       "Financial Astrology help you find your financial profile!"),
        verdana(9, true), style::kText, central);
    invitation->setWordWrap(true);

    QGroupBox *details =
        makeFrame("fraDetails", QStringLiteral("Personal Details"), style::kGold, central);
    // The entry panel belongs to InputWindow; reparenting it into the frame lets the frame's
    // layout place it inside the Personal Details border.
    entry()->setParent(details);
    auto *detailsLayout = new QVBoxLayout(details);
    detailsLayout->addWidget(entry());

    QPushButton *proceed =
        makeReadingButton(QStringLiteral("&Get My Financial Astrology Reading"), central);
    QPushButton *open =
        makeButton("cmdOpen", QStringLiteral("&Open Previously Saved Reading"), central);
    connect(open, &QPushButton::clicked, this, &InputWindow::openSavedReading);

    const ToolBanners banners = makeToolBanners(platform(), central, style::kGold, style::kLink);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(proceed);
    buttons->addWidget(open);

    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 14, 18, 12);
    layout->setSpacing(10);
    layout->addWidget(invitation);
    layout->addWidget(details);
    layout->addLayout(buttons);
    layout->addSpacing(6);
    layout->addWidget(banners.forum);
    layout->addWidget(banners.coBrand);
    layout->addWidget(banners.fullBrand);
    // Only the width is fixed; the height follows from the layout's contents and margins.
    central->setFixedWidth(620);
}

void FinancialInputWindow::makeReading()
{
    // The year and name play no part in the sign; they reach the reading window only through
    // birthData().
    const BirthInput input = entry()->input();
    const SunSign sign = sunSignOf(input.month, input.day);
    // The sign is saved before the reading window is fetched and shown.
    context().state.setLastSign(ToolId::Financial, sign);
    auto *reading = readingWindow<FinancialReadingWindow>();
    // Passing the person along lets the reading window name them when it later builds the report.
    reading->showReading(financialReadingFor(sign), birthData());
    showInstead(reading);
}

} // namespace orbelle::financial
