/*
 * Builds the Health input window: a dark green panel with a welcome text, the shared birth entry,
 * three buttons, the tool banners and a File menu. The open button and mnuOpen both go to
 * InputWindow::openSavedReading, and mnuNext goes to InputWindow::requestReading. The makeReading
 * override turns the entered month and day into a sun sign, fills the Health reading window and
 * shows it in place of this one. All the widgets hang under one central widget, whose fixed width
 * sets where the word-wrapped texts break.
 */
#include "healthinputwindow.h"

#include "healthreadingwindow.h"
#include "healthtool.h"
#include "reading.h"
#include "shell/banners.h"
#include "shell/birthentrypanel.h"
#include "shell/controls.h"
#include "shell/fonts.h"
#include "shell/launcherpanel.h"
#include "shell/linklabel.h"
#include "shell/toolwindowregistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace orbelle::health {

namespace {

// Background, text colour, and the yellow used for the prompt, the banners and the InputWindow
// base.
const QColor kDarkGreen(0x00, 0x40, 0x00);
const QColor kCream(0xFF, 0xF8, 0xDC);
const QColor kYellow(0xFF, 0xFF, 0x00);

constexpr const char *kWelcome =
    "Quillory welcomes you to take a journey into the health and medical astrology with the "
    "help of QJ Free Health Astrology Software. Give your name and date of birth, and the "
    "program produces a health report for you: the part of the body your sun sign rules, the "
    "problems it is prone to, the diet that suits you, your constitution and your fitness "
    "characteristics.";

} // namespace

HealthInputWindow::HealthInputWindow(ToolContext &context)
    : InputWindow(context, kTool, QStringLiteral("QJ Health Astrology"), kYellow)
{
    auto *central = new QWidget(this);
    paintWidget(central, kDarkGreen, kCream);
    setCentralWidget(central);

    QLabel *welcome =
        makeLabel("Label3", QString::fromUtf8(kWelcome), verdana(9, true), kCream, central);
    welcome->setWordWrap(true);
    QLabel *prompt = makeLabel("Label4",
                               QStringLiteral("Just input your name and date of birth and get a "
                                              "Reading Now!"),
                               verdana(10, true), kYellow, central);
    prompt->setAlignment(Qt::AlignCenter);

    // The birth entry panel belongs to InputWindow; reparenting it under central lets central's
    // layout place it.
    entry()->setParent(central);
    QPushButton *next = makeReadingButton(QStringLiteral("Get My &Health Reading"), central);
    QPushButton *open = makeButton(
        "cmdOpen", QStringLiteral("Click Here To Open Previously Saved Health Reading"), central);
    QPushButton *exit = makeButton("cmdExit", QStringLiteral("&Exit"), central);
    // Only the open and exit buttons are connected here; no click handler is connected to next in
    // this file.
    connect(open, &QPushButton::clicked, this, &InputWindow::openSavedReading);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);

    const QColor linkColour(0x99, 0xFF, 0x99);
    // The banner links use a pale green rather than the window's text colours.
    const ToolBanners banners = makeToolBanners(platform(), central, kYellow, linkColour);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(next);
    buttons->addWidget(open);
    buttons->addWidget(exit);

    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 14, 18, 12);
    layout->setSpacing(10);
    layout->addWidget(welcome);
    layout->addWidget(prompt);
    layout->addWidget(entry());
    layout->addLayout(buttons);
    layout->addSpacing(6);
    layout->addWidget(banners.forum);
    layout->addWidget(banners.coBrand);
    layout->addWidget(banners.fullBrand);
    // A fixed width makes the word-wrapped welcome and prompt break at the same places every time.
    central->setFixedWidth(620);

    QMenu *file = addFileMenu();
    connect(addMenuAction(file, QStringLiteral("mnuOpen"),
                          QStringLiteral("Open Previously Saved Health Reading")),
            &QAction::triggered, this, &InputWindow::openSavedReading);
    connect(
        addMenuAction(file, QStringLiteral("mnuNext"), QStringLiteral("Get My &Health Reading")),
        &QAction::triggered, this, &InputWindow::requestReading);
    finishMenus(file, UpdateCaption::KeyOnUpdate, QStringLiteral("mnuMakeMoney"));
}

void HealthInputWindow::makeReading()
{
    // Only month and day pick the sun sign; the full birth data goes to the reading window as
    // birthData().
    const BirthInput input = entry()->input();
    auto *reading = readingWindow<HealthReadingWindow>();
    // The reading window is filled before showInstead, so it appears with its texts already in
    // place.
    reading->showReading(healthReadingFor(sunSignOf(input.month, input.day)), birthData());
    showInstead(reading);
}

} // namespace orbelle::health
