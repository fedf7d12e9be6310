/*
 * Builds the Zodiac Yoga entry window: the welcome, prompt and doctor's note texts, InputWindow's
 * birth entry panel, buttons to read, open a saved reading or exit, the banners, and the File
 * menu. Each button has a matching File menu item that calls the same InputWindow slot.
 * makeReading, the InputWindow override, works out the sun sign and records it as the tool's last
 * sign. It then fills the tool's reading window and shows that window in this one's place.
 */
#include "yogainputwindow.h"

#include "reading.h"
#include "shell/banners.h"
#include "shell/birthentrypanel.h"
#include "shell/controls.h"
#include "shell/fonts.h"
#include "shell/launcherpanel.h"
#include "shell/linklabel.h"
#include "shell/suitestate.h"
#include "shell/toolwindowregistry.h"
#include "yogareadingwindow.h"
#include "yogastyle.h"
#include "yogatool.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace orbelle::yoga {

namespace {

} // namespace

// The title and the yellow passed to InputWindow are this tool's own, and kTool supplies the
// tool's row to the shared input window.
YogaInputWindow::YogaInputWindow(ToolContext &context)
    : InputWindow(context, kTool, QStringLiteral("QJ Zodiac Yoga"), style::kYellow)
{
    auto *central = new QWidget(this);
    // The central widget is painted deep plum with cream text, and each label below sets its own
    // colour over it.
    paintWidget(central, style::kDeepPlum, style::kCream);
    setCentralWidget(central);

    QLabel *welcome = makeLabel(
        "Label3",
        QStringLiteral("Welcome to QJ Zodiac Yoga! Yoga has been known to help people keep "
                       "themselves fit and attain mental peace. Enter your Date of Birth and get "
                       "a detailed report about what ailments may afflict you and how yoga can "
                       "help you overcome this and much more."),
        verdana(9, true), style::kCream, central);
    welcome->setWordWrap(true);
    QLabel *prompt = makeLabel("Label4",
                               QStringLiteral("Just input your name and date of birth and get a "
                                              "Reading Now!"),
                               verdana(10, true), style::kYellow, central);
    prompt->setAlignment(Qt::AlignCenter);
    QLabel *note = makeLabel("Label8",
                             QStringLiteral("Please Note: If you are suffering from health "
                                            "ailments, kindly consult your doctor before doing "
                                            "the yoga exercises."),
                             verdana(8.25, true), style::kPink, central);
    note->setWordWrap(true);

    // The birth entry panel belongs to InputWindow; it is moved onto central so it sits with the
    // other controls on the painted background.
    entry()->setParent(central);
    // The ampersand makes Alt+Y the button's keyboard shortcut, as "&Exit" does below; the menu
    // item added later reuses the same text.
    QPushButton *next =
        makeReadingButton(QStringLiteral("Get Suitable &Yogas For My Zodiac"), central);
    QPushButton *open = makeButton(
        "cmdOpen", QStringLiteral("Click Here To Open Previously Saved Zodiac Yoga Reading"),
        central);
    QPushButton *exit = makeButton("cmdExit", QStringLiteral("&Exit"), central);
    // Open shares openSavedReading with the File menu item, while Exit only closes this window.
    connect(open, &QPushButton::clicked, this, &InputWindow::openSavedReading);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);

    // The second colour has the same value as style::kLinkGreen, the green the reading window
    // passes for its banners.
    const ToolBanners banners =
        makeToolBanners(platform(), central, style::kYellow, QColor(0x99, 0xFF, 0x99));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(next);
    buttons->addWidget(exit);

    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 14, 18, 12);
    layout->setSpacing(10);
    layout->addWidget(welcome);
    layout->addWidget(prompt);
    layout->addWidget(entry());
    layout->addWidget(open);
    layout->addWidget(note);
    layout->addLayout(buttons);
    layout->addSpacing(6);
    layout->addWidget(banners.forum);
    layout->addWidget(banners.coBrand);
    layout->addWidget(banners.fullBrand);
    // Only the width is fixed; the height follows the layout, so the wrapped welcome and note
    // texts decide it.
    central->setFixedWidth(620);

    QMenu *file = addFileMenu();
    connect(addMenuAction(file, QStringLiteral("mnuOpenPreviouslySavedSunSignYoga"),
                          QStringLiteral("Open Previously Saved Zodiac Yoga Reading")),
            &QAction::triggered, this, &InputWindow::openSavedReading);
    connect(addMenuAction(file, QStringLiteral("mnuGetSuitableYogas"),
                          QStringLiteral("Get Suitable &Yogas For My Zodiac")),
            &QAction::triggered, this, &InputWindow::requestReading);
    // The empty list stands where the reading window passes its separator names; the make-money
    // item goes into the Help menu.
    finishMenus(file, UpdateCaption::KeyOnUpdate, QStringLiteral("mkmoney"), {},
                MakeMoneyPlace::HelpMenu);
}

void YogaInputWindow::makeReading()
{
    // The sign depends only on month and day, so the year and name do not change which reading is
    // chosen.
    const BirthInput input = entry()->input();
    const SunSign sign = sunSignOf(input.month, input.day);
    // The sign is stored against ToolId::Yoga in the shared suite state before the reading window
    // is filled.
    context().state.setLastSign(ToolId::Yoga, sign);
    // The reading window must be filled by showReading before showInstead shows it, because it
    // fits its height only once its texts are in.
    auto *reading = readingWindow<YogaReadingWindow>();
    // birthData() supplies the person whom the report and Save later name.
    reading->showReading(yogaReadingFor(sign), birthData());
    showInstead(reading);
}

} // namespace orbelle::yoga
