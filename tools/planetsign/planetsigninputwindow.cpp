/*
 * Builds and runs the input window that the planet-sign tools share, taking every caption, form
 * name and table from the PlanetSignTool passed in. The window lays out an introduction, the
 * birth-entry panel and a reading button, then the banner panels with Exit. makeReading looks up
 * the sign for the entered date, records it per tool id in the shared state, and shows that tool's
 * reading window in place of this one. openPlanetSignTool asks the window registry for the window
 * under the row's input form name.
 */
#include "planetsigninputwindow.h"

#include "core/datecheck.h"
#include "planetsignreadingwindow.h"
#include "planetsignstyle.h"
#include "shell/banners.h"
#include "shell/birthentrypanel.h"
#include "shell/controls.h"
#include "shell/fonts.h"
#include "shell/launcherpanel.h"
#include "shell/linklabel.h"
#include "shell/suitestate.h"
#include "shell/toolwindowregistry.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace orbelle::planetsign {

PlanetSignInputWindow::PlanetSignInputWindow(ToolContext &context, const ToolRow &row,
                                             const PlanetSignTool &tool)
    : InputWindow(context, row, QString::fromUtf8(tool.title), style::kHighlight), m_row(row),
      m_tool(tool)
{
    auto *central = new QWidget(this);
    paintWidget(central, style::kBackground, style::kText);
    setCentralWidget(central);

    QFrame *frame1 = style::makePanel("Frame1", central);
    QLabel *introduction = makeLabel("Label3", QString::fromUtf8(tool.introduction),
                                     verdana(9, true), style::kText, frame1);
    introduction->setWordWrap(true);
    // Reparenting the birth-entry panel into frame1 lets it sit in that frame's layout, between
    // the introduction and the reading button.
    entry()->setParent(frame1);
    QPushButton *next = makeReadingButton(QString::fromUtf8(tool.readingButton), frame1);
    auto *frame1Layout = new QVBoxLayout(frame1);
    frame1Layout->addWidget(introduction);
    frame1Layout->addWidget(entry());
    frame1Layout->addWidget(next, 0, Qt::AlignHCenter);

    if (tool.dateCaptionOpensFullBranding)
        openOnClick(entry()->dateCaption(), sitePageUrl(SitePage::FullBranding), platform());

    const style::BannerPanels panels = style::makeBannerPanels(platform(), central);
    QFrame *frame2 = panels.forum;
    QFrame *frame5 = panels.offers;
    QPushButton *exit = makeButton("cmdExit", QStringLiteral("&Exit"), frame5);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    // The static_cast relies on the offers panel from makeBannerPanels having a QVBoxLayout. Index
    // 0 puts Exit above that panel's other contents.
    static_cast<QVBoxLayout *>(frame5->layout())->insertWidget(0, exit, 0, Qt::AlignHCenter);

    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addWidget(frame1);
    layout->addWidget(frame2);
    layout->addWidget(frame5);
    central->setFixedWidth(600);

    QMenu *file = addFileMenu();
    connect(
        addMenuAction(file, QLatin1String(tool.readingMenu), QString::fromUtf8(tool.readingButton)),
        &QAction::triggered, this, &InputWindow::requestReading);
    finishMenus(file, UpdateCaption::KeyOnUpdate, QStringLiteral("mnuMakeMoneyOnline"));
}

void PlanetSignInputWindow::makeReading()
{
    const BirthInput input = entry()->input();
    // A date the table does not cover keeps the last result.
    if (const std::optional<SunSign> sign =
            m_tool.table().signOn(CalendarDay{input.year, input.month, input.day}))
        context().state.setLastSign(m_row.id, *sign);
    // The sign is read back from the state rather than taken from the local lookup. An uncovered
    // date therefore shows the last sign stored for this tool id, or an empty name if no sign was
    // ever stored.
    const std::optional<SunSign> result = context().state.lastSign(m_row.id);

    auto *reading =
        readingWindow<PlanetSignReadingWindow>(QLatin1String(m_row.readingForm), m_tool);
    // The reading window for this tool's form name receives only the sign's name as text.
    reading->showSign(result ? signName(*result) : QString());
    showInstead(reading);
}

// The registry is asked for a window under the input form name, and the lambda is what constructs
// one for this row and tool.
void openPlanetSignTool(ToolContext &context, const ToolRow &row, const PlanetSignTool &tool)
{
    context.windows
        .window<PlanetSignInputWindow>(
            QLatin1String(row.inputForm),
            [&] { return new PlanetSignInputWindow(context, row, tool); })
        ->present();
}

} // namespace orbelle::planetsign
