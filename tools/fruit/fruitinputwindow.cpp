#include "fruitinputwindow.h"

#include "fruitreadingwindow.h"
#include "fruitstyle.h"
#include "shell/banners.h"
#include "shell/birthentrypanel.h"
#include "shell/controls.h"
#include "shell/fonts.h"
#include "shell/launcherpanel.h"
#include "shell/linklabel.h"
#include "shell/toolwindowregistry.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace orbelle::fruit {

namespace {

constexpr const char *kInvitation =
    "QJ Fruit Astrology tells you more about your personality based on your choice of fruit. "
    "Each fruit has it own personality that is reflected in the choice of the person. It tells "
    "you more about your inner and outer self.";

} // namespace

FruitInputWindow::FruitInputWindow(ToolContext &context)
    : InputWindow(context, ToolId::Fruit, QStringLiteral("frmFruitAstrologyMain"),
                  QStringLiteral("QJ Fruit Astrology"), style::kCaption)
{
    auto *central = new QWidget(this);
    paintWidget(central, style::kBackground, style::kText);
    setCentralWidget(central);

    QLabel *invitation = makeLabel("Label2", QString::fromUtf8(kInvitation), verdana(9, true),
                                   style::kText, central);
    invitation->setWordWrap(true);
    openOnClick(invitation, sitePageUrl(SitePage::FullBranding), platform());

    QGroupBox *details = makeFrame("fraName", QStringLiteral("Please Fill In The Below Details:"),
                                   style::kCaption, central);
    paintWidget(details, style::kPanel, style::kText);
    details->setAutoFillBackground(true);
    entry()->setParent(details);
    if (auto *caption = entry()->findChild<QLabel *>(QStringLiteral("Label1")))
        caption->setText(QStringLiteral("Name:-"));
    auto *detailsLayout = new QVBoxLayout(details);
    detailsLayout->addWidget(entry());

    QPushButton *next =
        makeButton("cmdNext", QStringLiteral("Get My &Fruit Astrology Reading"), central);
    next->setDefault(true);
    QPushButton *exit = makeButton("cmdExit", QStringLiteral("E&xit"), central);
    connect(next, &QPushButton::clicked, this, &InputWindow::requestReading);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(next);
    buttons->addWidget(exit);
    buttons->addStretch();

    const ToolBanners banners = makeToolBanners(platform(), central, style::kCaption, style::kLink);
    banners.coBrand->setWordWrap(true);
    banners.fullBrand->setWordWrap(true);

    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 14, 18, 12);
    layout->setSpacing(10);
    layout->addWidget(invitation);
    layout->addWidget(details);
    layout->addLayout(buttons);
    layout->addSpacing(4);
    layout->addWidget(banners.forum);
    layout->addWidget(banners.coBrand);
    layout->addWidget(banners.fullBrand);
    central->setFixedWidth(560);
    // Wrapped text makes the natural height depend on the width; fixing it keeps the
    // window from being sized shorter than its contents.
    central->setFixedHeight(central->heightForWidth(central->width()));

    QMenu *file = addFileMenu();
    file->setObjectName(QStringLiteral("nuFile"));
    file->menuAction()->setObjectName(QStringLiteral("nuFile"));
    connect(addMenuAction(file, QStringLiteral("mnuNext"),
                          QStringLiteral("Get My &Fruit Astrology Reading")),
            &QAction::triggered, this, &InputWindow::requestReading);
    finishMenus(file, UpdateCaption::KeyOnCheck, QStringLiteral("mnumakemoney"),
                {QStringLiteral("mnuFileSep1"), QStringLiteral("mnuFileSep2")},
                MakeMoneyPlace::HelpMenu);
}

void FruitInputWindow::makeReading()
{
    auto *reading = readingWindow<FruitReadingWindow>(QStringLiteral("frmFruitAstrologyDisplay"));
    showInstead(reading);
    // Every request starts on the chooser, whatever the window showed last.
    reading->showChooser();
}

} // namespace orbelle::fruit
