/*
 * Builds the Flower input window: an introduction, the shared birth-entry panel inside a framed
 * box, the reading and open-saved buttons, and the banners. Its File menu items trigger the same
 * two actions as the buttons. When a reading is requested, makeReading turns the entered month and
 * day into a sun sign, fills the reading window with that sign's reading and the birth data, and
 * shows that window in place of this one.
 */
#include "flowerinputwindow.h"

#include "flowerreadingwindow.h"
#include "flowerstyle.h"
#include "flowertool.h"
#include "reading.h"
#include "shell/banners.h"
#include "shell/birthentrypanel.h"
#include "shell/controls.h"
#include "shell/fonts.h"
#include "shell/launcherpanel.h"
#include "shell/linklabel.h"
#include "shell/toolwindowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace orbelle::flower {

namespace {

constexpr const char *kIntroduction =
    "QJ Flower Astrology is an interesting and a user-friendly software which helps you find your "
    "lucky flower and plants based on your date of birth. The program generates a detailed "
    "reading for a person giving an insight into his personality based on his personal details "
    "(Name and Date of Birth).";

// One caption serves both the button and the File menu item; the & makes G the mnemonic letter.
const QString kReadingCaption = QStringLiteral("&Get My Flower Astrology Report");

} // namespace

FlowerInputWindow::FlowerInputWindow(ToolContext &context)
    : InputWindow(context, kTool, QStringLiteral("QJ Flower Astrology"), style::kPetal)
{
    auto *central = new QWidget(this);
    paintWidget(central, style::kGarden, style::kProse);
    setCentralWidget(central);

    // The introduction text is read as UTF-8 and wrapped to the window's fixed width.
    QLabel *introduction = makeLabel("Label3", QString::fromUtf8(kIntroduction), verdana(9, true),
                                     style::kProse, central);
    introduction->setWordWrap(true);

    QGroupBox *details =
        makeFrame("Frame1", QStringLiteral("Enter Your Personal Details"), style::kPetal, central);
    paintWidget(details, style::kBed, style::kPetal);
    details->setAutoFillBackground(true);
    // entry() is given the frame as its parent so that the frame's layout can hold it.
    entry()->setParent(details);
    auto *detailsLayout = new QVBoxLayout(details);
    detailsLayout->setContentsMargins(14, 18, 14, 12);
    detailsLayout->addWidget(entry());

    QPushButton *proceed = makeReadingButton(kReadingCaption, central);
    QPushButton *open = makeButton(
        "cmdOpen", QStringLiteral("Click Here To Open Previously Saved Flower Astrology Report"),
        central);
    // The button and the mnuOpen menu item both go to the base class's openSavedReading.
    connect(open, &QPushButton::clicked, this, &InputWindow::openSavedReading);

    const ToolBanners banners = makeToolBanners(platform(), central, style::kSun, style::kLeaf);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(proceed, 0, Qt::AlignHCenter);
    buttons->addWidget(open, 0, Qt::AlignHCenter);

    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 14, 18, 12);
    layout->setSpacing(10);
    layout->addWidget(introduction);
    layout->addWidget(details);
    layout->addLayout(buttons);
    layout->addSpacing(6);
    layout->addWidget(banners.forum);
    layout->addWidget(banners.coBrand);
    layout->addWidget(banners.fullBrand);
    // Only the width is fixed, at 620; the height follows from the layout.
    central->setFixedWidth(620);

    QMenu *file = addFileMenu();
    connect(addMenuAction(file, QStringLiteral("mnuGetMyReport"), kReadingCaption),
            &QAction::triggered, this, &InputWindow::requestReading);
    connect(addMenuAction(file, QStringLiteral("mnuOpen"),
                          QStringLiteral("Open Previously Saved Flower Astrology Report")),
            &QAction::triggered, this, &InputWindow::openSavedReading);
    finishMenus(file, UpdateCaption::KeyOnUpdate, QStringLiteral("mkmoney"), {},
                MakeMoneyPlace::HelpMenu);
}

// Takes the same path as readFlower: sun sign from the entry's month and day, then
// flowerReadingFor. The birth data passed on comes from birthData(), not from the input read here.
void FlowerInputWindow::makeReading()
{
    const BirthInput input = entry()->input();
    auto *reading = readingWindow<FlowerReadingWindow>();
    reading->showReading(flowerReadingFor(sunSignOf(input.month, input.day)), birthData());
    showInstead(reading);
}

} // namespace orbelle::flower
