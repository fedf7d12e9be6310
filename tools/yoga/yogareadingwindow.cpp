#include "yogareadingwindow.h"

#include "asanatab.h"
#include "report.h"
#include "shell/banners.h"
#include "shell/controls.h"
#include "shell/fonts.h"
#include "shell/linklabel.h"
#include "shell/siteaddresses.h"
#include "shell/toolwindowregistry.h"
#include "shell/windowplacement.h"
#include "signpanel.h"
#include "tools/health/healthpanels.h"
#include "yogareportwindow.h"
#include "yogastyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orbelle::yoga {

namespace {

// Yoga's names for the Health tabs it shows again.
const health::DietPanelNames kDietNames{
    "Frame1",
    "label",
    {"Frame4", "Label9"},
    {"Frame6", "Label10"},
    {"Label11", "Label12", "Label8"},
    {"Label14", "Label15", "Label13"},
    true,
};

const health::FitnessPanelNames kFitnessNames{
    "Frame3",
    {"Frame8", "Label2"},
    "Frame9",
    {"Frame10", "Label16"},
    3,
    {"lblAthletic", "lblMotivated", "lblEndurance", "lblFlexibility", "lblRoutine", "lblTeamWork",
     "lblFocus", "lblvariety"},
};

QTabWidget *tabControl(const char *objectName, QWidget *parent)
{
    auto *tabs = new QTabWidget(parent);
    tabs->setObjectName(QLatin1String(objectName));
    tabs->setFont(verdana(8.25, true));
    paintWidget(tabs, Qt::black, Qt::white);
    // Styled on the bar alone: a style sheet on the tab widget would restyle every
    // control of every page, which makes the first reading much slower.
    tabs->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { background: #302010; color: #FFCC99; padding: 6px 16px;"
                       " border: 1px solid #806040; border-bottom: none; margin-right: 2px; }"
                       "QTabBar::tab:selected { background: #000000; color: #FFFF00; }"));
    return tabs;
}

} // namespace

YogaReadingWindow::YogaReadingWindow(ToolContext &context, QWidget *inputWindow)
    : ReadingWindow(context, inputWindow, QLatin1String(kFormName),
                    QStringLiteral("QJ Zodiac Yoga"))
{
    auto *central = new FittedContent(this);
    m_content = central;
    paintWidget(central, Qt::black, Qt::white);
    setCentralWidget(central);

    const ToolBanners banners =
        makeToolBanners(platform(), central, style::kYellow, style::kLinkGreen);
    auto *bannerRow = new QWidget(central);
    bannerRow->setObjectName(QStringLiteral("Frame2"));
    auto *bannerLayout = new QHBoxLayout(bannerRow);
    bannerLayout->setContentsMargins(0, 0, 0, 0);
    banners.forum->setParent(bannerRow);
    banners.forum->setAlignment(Qt::AlignCenter);
    bannerLayout->addWidget(banners.forum);

    QTabWidget *outer = tabControl("SSTab1", central);
    m_sign = new SignPanel(platform(), outer);
    outer->addTab(m_sign, QStringLiteral("Sun Sign Characteristics"));
    QTabWidget *inner = tabControl("ssTab", outer);
    m_diet = new health::HealthDietPanel(kDietNames, inner);
    m_fitness = new health::HealthFitnessPanel(kFitnessNames, inner);
    inner->addTab(m_diet, QStringLiteral("Sun Sign and Diet"));
    inner->addTab(m_fitness, QStringLiteral("Sun Sign and Fitness"));
    outer->addTab(inner, QStringLiteral("Health Ailments"));
    m_asanas = new AsanaTab(outer);
    outer->addTab(m_asanas, QStringLiteral("Yoga Asanas"));
    connect(m_asanas, &AsanaTab::backRequested, this, &YogaReadingWindow::backToSignFrame);

    QPushButton *print = makeButton("cmdPrint", QStringLiteral("&Print"), central);
    QPushButton *back = makeButton("cmdBack", QStringLiteral("&Back To Main Page"), central);
    QPushButton *exit = makeButton("cmdExit", QStringLiteral("&Exit"), central);
    connect(print, &QPushButton::clicked, this, &YogaReadingWindow::openReport);
    connectBackAndExit(back, exit);

    // The two offers flank the buttons, so the tabs keep the height they need.
    auto *buttonRow = new QWidget(central);
    buttonRow->setObjectName(QStringLiteral("Frame5"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(print);
    buttons->addWidget(back);
    buttons->addWidget(exit);
    auto *buttonRowLayout = new QHBoxLayout(buttonRow);
    buttonRowLayout->setContentsMargins(0, 0, 0, 0);
    banners.coBrand->setParent(buttonRow);
    banners.fullBrand->setParent(buttonRow);
    for (QLabel *offer :
         {static_cast<QLabel *>(banners.coBrand), static_cast<QLabel *>(banners.fullBrand)}) {
        offer->setWordWrap(true);
        offer->setFixedWidth(300);
    }
    buttonRowLayout->addWidget(banners.coBrand);
    buttonRowLayout->addStretch();
    buttonRowLayout->addLayout(buttons);
    buttonRowLayout->addStretch();
    buttonRowLayout->addWidget(banners.fullBrand);

    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->addWidget(bannerRow);
    layout->addWidget(outer, 1);
    layout->addWidget(buttonRow);
    // The height is fitted once the texts are in (showReading), which always
    // comes before the window shows: fitting the empty window first would lay
    // out every tab for nothing.
    central->setFixedWidth(980);

    // Load: the first tab of each tab control.
    outer->setCurrentIndex(0);
    inner->setCurrentIndex(0);

    QMenu *file = addFileMenu();
    connect(addMenuAction(file, QStringLiteral("mnuPrint"), QStringLiteral("&Print")),
            &QAction::triggered, this, &YogaReadingWindow::openReport);
    connect(
        addMenuAction(file, QStringLiteral("mnuFileBack"), QStringLiteral("&Back To Main Page")),
        &QAction::triggered, this, &ReadingWindow::goBack);
    finishMenus(file, UpdateCaption::KeyOnCheck, QStringLiteral("mkmoney"),
                {QStringLiteral("mnuFileSep1"), QStringLiteral("mnuFileSep2")},
                MakeMoneyPlace::HelpMenu);
}

void YogaReadingWindow::showReading(const YogaReading &reading, const BirthData &person)
{
    m_reading = reading;
    m_person = person;
    m_sign->showReading(reading);
    m_diet->showReading(reading.health);
    m_fitness->showReading(reading.health);
    m_asanas->showSignFrame(reading.sign);
    // As tall as the tabs and banners need, so the window fits a laptop screen
    // whole; wrapped offers make the height depend on the width, and the
    // longest texts of some signs take a line more.
    fitHeightToContent(m_content);
}

void YogaReadingWindow::backToSignFrame()
{
    if (m_reading)
        m_asanas->showList(m_reading->sign);
}

void YogaReadingWindow::openReport()
{
    if (!m_reading)
        return;
    const Report report = yogaReport(*m_reading, m_person, siteAddress());
    auto *window = context().windows.window<YogaReportWindow>(
        [&] { return new YogaReportWindow(context(), report, m_person, this); });
    window->present();
}

} // namespace orbelle::yoga
