/*
 * Builds the Food tool's input window and turns what is entered there into a reading. The
 * constructor paints a central widget and adds a clickable invitation and a details frame. That
 * frame holds a name frame and a birthday frame, whose controls are borrowed from the shared entry
 * panel; the panel itself stays hidden. makeReading reads the panel, looks up the food profile for
 * the sun sign of the month and day, fills the reading window and shows it in place of this one.
 */
#include "foodinputwindow.h"

#include "core/sunsign.h"
#include "foodreadingwindow.h"
#include "foodstyle.h"
#include "foodtool.h"
#include "shell/birthentrypanel.h"
#include "shell/controls.h"
#include "shell/fonts.h"
#include "shell/launcherpanel.h"
#include "shell/linklabel.h"
#include "shell/siteaddresses.h"
#include "shell/toolwindowregistry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace orbelle::food {

namespace {

constexpr const char *kInvitation =
    "What kind of food do you prefer? A Pizza or some green vegetables? Know more about the kind "
    "of food you like or dislike from the astrology point of view!";

// All field captions in this window are made here, with the same font and the caption colour.
QLabel *caption(const char *objectName, const char *text, QWidget *parent)
{
    return makeLabel(objectName, QString::fromUtf8(text), verdana(8.25, true), style::kCaption,
                     parent);
}

QGroupBox *frame(const char *objectName, const char *title, QWidget *parent)
{
    QGroupBox *box = makeFrame(objectName, QString::fromUtf8(title), style::kCaption, parent);
    paintWidget(box, style::kPanel, style::kText);
    // Qt fills a widget's background from its palette only when this is set, so without it the
    // panel colour would not be drawn.
    box->setAutoFillBackground(true);
    return box;
}

} // namespace

// The entry panel gets no captions of its own and is not laid out, because the two frames built
// below caption and place its controls.
FoodInputWindow::FoodInputWindow(ToolContext &context)
    : InputWindow(context, kTool, QStringLiteral("QJ Food Astrology"), style::kCaption,
                  EntryCaptions{nullptr, nullptr, /* laidOut */ false})
{
    auto *central = new QWidget(this);
    paintWidget(central, style::kBackground, style::kText);
    setCentralWidget(central);

    QLabel *invitation = makeLabel("Label2", QString::fromUtf8(kInvitation), verdana(9, true),
                                   style::kText, central);
    invitation->setWordWrap(true);
    openOnClick(invitation, sitePageUrl(SitePage::FullBranding), platform());

    QGroupBox *details = frame("fraName", "Please Fill In The Below Details:", central);
    auto *detailsLayout = new QVBoxLayout(details);
    detailsLayout->addWidget(makeNameFrame(details));
    detailsLayout->addWidget(makeBirthDayFrame(details));
    // The shared entry panel gave its boxes and lists to the two frames above,
    // which caption them; it stays as the keeper of the entries, unseen.
    entry()->setParent(central);
    entry()->hide();

    // Stacks the invitation and the details frame above the reading button. The button text is
    // passed twice, once with the & shortcut marker and once without.
    layOutColumn({central, invitation, details, QStringLiteral("Get My &Food Astrology Reading"),
                  QStringLiteral("Get My Food Astrology Reading"), style::kCaption, style::kLink,
                  600});
}

QGroupBox *FoodInputWindow::makeNameFrame(QWidget *parent)
{
    QGroupBox *names = frame("Frame1", "Name", parent);
    auto *grid = new QGridLayout(names);
    grid->setHorizontalSpacing(10);
    const std::pair<const char *, const char *> captions[] = {{"lblFirstName", " First Name"},
                                                              {"lblMiddleName", "Middle Name"},
                                                              {"lblLastName", " Last Name"}};
    for (int i = 0; i < 3; ++i) {
        QLineEdit *box = entry()->nameBox(i);
        // The box is moved into this frame, not copied. Column i holds its caption above it, so
        // First, Middle and Last run from left to right.
        box->setParent(names);
        QLabel *label = caption(captions[i].first, captions[i].second, names);
        label->setBuddy(box);
        grid->addWidget(label, 0, i);
        grid->addWidget(box, 1, i);
    }
    return names;
}

QGroupBox *FoodInputWindow::makeBirthDayFrame(QWidget *parent)
{
    QGroupBox *birthDay = frame("fraBirthDay", "Date Of Birth", parent);
    auto *grid = new QGridLayout(birthDay);
    grid->setHorizontalSpacing(10);
    const std::pair<const char *, QComboBox *> lists[] = {{"Date", entry()->dayList()},
                                                          {"Month", entry()->monthList()},
                                                          {"Year", entry()->yearList()}};
    // These are the object names as they stand: Label7 captions the Month list and Label6 the Year
    // list.
    const char *captionNames[] = {"Label5", "Label7", "Label6"};
    for (int i = 0; i < 3; ++i) {
        QComboBox *list = lists[i].second;
        list->setParent(birthDay);
        QLabel *label = caption(captionNames[i], lists[i].first, birthDay);
        label->setBuddy(list);
        grid->addWidget(label, 0, i);
        grid->addWidget(list, 1, i);
    }
    // Column 1, which holds the Month list, takes all the spare width, while Date and Year keep
    // their natural widths.
    grid->setColumnStretch(1, 1);
    return birthDay;
}

void FoodInputWindow::makeReading()
{
    const BirthInput input = entry()->input();
    auto *reading = readingWindow<FoodReadingWindow>();
    // Only the month and day choose the sign, so the names and the year don't change the reading.
    // The window is filled before showInstead brings it up.
    reading->showReading(foodProfile(sunSignOf(input.month, input.day)));
    showInstead(reading);
}

} // namespace orbelle::food
