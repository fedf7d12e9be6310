/*
 * Shows a health reading on two tabs, diet and fitness, under the shared banners and a row of
 * Print, Exit and Back buttons, and opens its printed report on request. The constructor builds
 * every widget once. showReading then stores the reading and birth data, fills both panels and
 * refits the height. openReport turns the stored reading into a Report and hands it to a report
 * window. The Print button and the File menu's Print entry both lead to openReport, which does
 * nothing until showReading has run at least once.
 */
#include "healthreadingwindow.h"

#include "healthpanels.h"
#include "healthreportwindow.h"
#include "report.h"
#include "shell/banners.h"
#include "shell/controls.h"
#include "shell/fonts.h"
#include "shell/linklabel.h"
#include "shell/siteaddresses.h"
#include "shell/toolwindowregistry.h"
#include "shell/windowplacement.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orbelle::health {

namespace {

const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kLinkGreen(0x99, 0xFF, 0x99);

} // namespace

HealthReadingWindow::HealthReadingWindow(ToolContext &context, QWidget *inputWindow)
    : ReadingWindow(context, inputWindow, QLatin1String(kFormName),
                    QStringLiteral("QJ Health Astrology"))
{
    auto *central = new QWidget(this);
    // Kept so that showReading can refit the height after new text changes how tall the panels
    // are.
    m_content = central;
    paintWidget(central, Qt::black, Qt::white);
    setCentralWidget(central);

    auto *tabs = new QTabWidget(central);
    tabs->setObjectName(QStringLiteral("ssTab"));
    tabs->setFont(verdana(8.25, true));
    tabs->setStyleSheet(
        QStringLiteral("QTabWidget::pane { border: 1px solid #806040; }"
                       "QTabBar::tab { background: #302010; color: #FFCC99; padding: 6px 16px;"
                       " border: 1px solid #806040; border-bottom: none; margin-right: 2px; }"
                       "QTabBar::tab:selected { background: #000000; color: #FFFF00; }"));
    // Each panel gets its own name list. addTab below reparents it, which makes the tab widget its
    // owner.
    m_diet = new HealthDietPanel(healthDietNames());
    m_fitness = new HealthFitnessPanel(healthFitnessNames());
    tabs->addTab(m_diet, QStringLiteral("Sun Sign and Diet"));
    tabs->addTab(m_fitness, QStringLiteral("Sun Sign and Fitness"));

    QPushButton *print = makeButton("cmdPrint", QStringLiteral("&Print"), central);
    QPushButton *exit = makeButton("cmdExit", QStringLiteral("&Exit"), central);
    QPushButton *back = makeButton("cmdBack", QStringLiteral("&Back"), central);
    // The button and the File menu entry of the same name share openReport, so both behave alike
    // when no reading has been shown yet.
    connect(print, &QPushButton::clicked, this, &HealthReadingWindow::openReport);
    connectBackAndExit(back, exit);

    // The banner widgets are created here and placed by the layout below: the forum banner goes
    // above the buttons and the two brand banners go under them.
    const ToolBanners banners = makeToolBanners(platform(), central, kYellow, kLinkGreen);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(exit);
    buttons->addWidget(back);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(4);
    // Stretch factor 1 gives any spare height to the tabs rather than to the banners or the
    // buttons.
    layout->addWidget(tabs, 1);
    layout->addWidget(banners.forum);
    layout->addLayout(buttons);
    layout->addWidget(banners.coBrand);
    layout->addWidget(banners.fullBrand);
    central->setFixedWidth(940);
    // As tall as the pages and banners need, so the window fits a laptop screen
    // whole; wrapped banners make the height depend on the width.
    fitHeightToContent(central);

    QMenu *file = addFileMenu();
    connect(addMenuAction(file, QStringLiteral("mnuPrint"), QStringLiteral("&Print")),
            &QAction::triggered, this, &HealthReadingWindow::openReport);
    connect(addMenuAction(file, QStringLiteral("mnuBack"), QStringLiteral("&Back")),
            &QAction::triggered, this, &ReadingWindow::goBack);
    finishMenus(file, UpdateCaption::KeyOnCheck, QStringLiteral("mnuMakeMoney"));
}

// Both arguments are copied into members, so a report made later reflects the reading shown last,
// whatever happens to the caller's objects.
void HealthReadingWindow::showReading(const HealthReading &reading, const BirthData &person)
{
    m_reading = reading;
    m_person = person;
    m_diet->showReading(reading);
    m_fitness->showReading(reading);
    // The longest texts of some signs take a line more.
    fitHeightToContent(m_content);
}

void HealthReadingWindow::openReport()
{
    // m_reading stays empty until the first showReading, so a Print request before any reading is
    // ignored.
    if (!m_reading)
        return;
    // siteAddress() supplies the address that the report prints in its generated-by lines.
    const Report report = healthReport(*m_reading, m_person, siteAddress());
    // The registry hands back a window of this type. The lambda, which captures by reference, is
    // the code that builds one with the new report, the stored person and this reading window.
    auto *window = context().windows.window<HealthReportWindow>(
        [&] { return new HealthReportWindow(context(), report, m_person, this); });
    window->present();
}

} // namespace orbelle::health
