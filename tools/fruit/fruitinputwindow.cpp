/*
 * Builds the Fruit input window. It holds an invitation paragraph that opens the full-branding
 * site page when clicked, a framed name entry, and the shared column layout with the reading
 * button. When a reading is requested, makeReading gets the Fruit reading window, shows it in
 * place of this one and puts it back on the chooser. The reading then comes from the fruit clicked
 * there; choose reads nothing from the name.
 */
#include "fruitinputwindow.h"

#include "fruitreadingwindow.h"
#include "fruitstyle.h"
#include "fruittool.h"
#include "shell/birthentrypanel.h"
#include "shell/controls.h"
#include "shell/fonts.h"
#include "shell/launcherpanel.h"
#include "shell/linklabel.h"
#include "shell/siteaddresses.h"
#include "shell/toolwindowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace orbelle::fruit {

namespace {

constexpr const char *kInvitation =
    "QJ Fruit Astrology tells you more about your personality based on your choice of fruit. "
    "Each fruit has it own personality that is reflected in the choice of the person. It tells "
    "you more about your inner and outer self.";

} // namespace

FruitInputWindow::FruitInputWindow(ToolContext &context)
    : InputWindow(context, kTool, QStringLiteral("QJ Fruit Astrology"), style::kCaption,
                  EntryCaptions{"Name:-"})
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
    // The base class's entry panel moves into the group box before the box's layout adds it, so it
    // draws on the panel colour.
    entry()->setParent(details);
    auto *detailsLayout = new QVBoxLayout(details);
    detailsLayout->addWidget(entry());

    layOutColumn({central, invitation, details, QStringLiteral("Get My &Fruit Astrology Reading"),
                  QStringLiteral("Get My &Fruit Astrology Reading"), style::kCaption, style::kLink,
                  560});
}

void FruitInputWindow::makeReading()
{
    auto *reading = readingWindow<FruitReadingWindow>();
    showInstead(reading);
    // Every request starts on the chooser, whatever the window showed last.
    reading->showChooser();
}

} // namespace orbelle::fruit
