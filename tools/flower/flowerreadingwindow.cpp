/*
 * Builds the Flower reading window and fills it for one reading. The constructor lays out the
 * flower picture, the sign with its lucky flowers, plants and story, two trait panels, a link to
 * the site, and the Print, Back and Exit buttons, then fixes the window at the size of that
 * layout. Before that, the prose labels are sized from all twelve profiles, so the one fixed size
 * suits every sign. showReading stores the reading and the birth data and sets every label and the
 * flower picture. openReport needs that stored reading to build the report window.
 */
#include "flowerreadingwindow.h"

#include "flowerreportwindow.h"
#include "flowerstyle.h"
#include "report.h"
#include "shell/banners.h"
#include "shell/controls.h"
#include "shell/fonts.h"
#include "shell/linklabel.h"
#include "shell/picturebox.h"
#include "shell/siteaddresses.h"
#include "shell/toolwindowregistry.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orbelle::flower {

namespace {

// Side of the square flower picture box, in pixels.
constexpr int kFlowerSide = 190;
// Widths of the story label and of each trait label; fitLongest measures heights at exactly these
// widths.
constexpr int kStoryWidth = 640;
constexpr int kTraitsWidth = 436;

// The window's decorations: box name, picture file, what it shows.
struct Decoration {
    const char *box;
    const char *file;
    const char *name;
    QSize size;
};
// Looked up by box name through decoration(). Picture4 is built separately further down, as a
// clickable link.
const Decoration kDecorations[] = {
    {"Picture1", "decor-1", "A small bouquet of flowers", {84, 84}},
    {"Picture2", "decor-2", "A trailing flowering vine", {200, 50}},
    {"Picture3", "decor-3", "A packet of flower seeds", {56, 56}},
    {"Picture5", "decor-4", "A watering can sprinkling water", {56, 56}},
};

// Same folder and pattern as flowerPicturePath, for the decoration files, which are not numbered
// flower pictures.
QString flowerAsset(const char *file)
{
    return QStringLiteral(":/orbelle/pictures/flowers/%1.svg").arg(QLatin1String(file));
}

// Finds the row by its box name and builds a fixed-size picture from it. A name that is not in
// kDecorations gives nullptr. Each call in this file passes one of the four listed names.
PictureBox *decoration(const char *box, QWidget *parent)
{
    for (const Decoration &d : kDecorations) {
        if (qstrcmp(d.box, box) != 0)
            continue;
        auto *picture = new PictureBox(d.box, parent);
        picture->setPicture(flowerAsset(d.file), QString::fromUtf8(d.name));
        picture->setFixedSize(d.size);
        return picture;
    }
    return nullptr;
}

QLabel *caption(const char *objectName, const char *text, QWidget *parent)
{
    // Caption texts are read as Latin-1 and drawn in the petal colour.
    return makeLabel(objectName, QString::fromLatin1(text), verdana(9, true, true), style::kPetal,
                     parent);
}

QLabel *prose(const char *objectName, QWidget *parent)
{
    // Starts empty. It gets text from fitLongest while measuring and from showReading afterwards.
    QLabel *label = makeLabel(objectName, QString(), verdana(8.25), style::kProse, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A prose label keeps one size whatever the sign, so the window never
// resizes: as tall as the longest of the twelve texts needs at its width.
void fitLongest(QLabel *label, int width, const char *FlowerProfile::*field)
{
    // The width is fixed first so that heightForWidth measures at the width the label will keep.
    label->setFixedWidth(width);
    int height = 0;
    // The member pointer picks the column, for example &FlowerProfile::positiveTraits. Each of the
    // twelve texts is set in turn, and the largest height is kept.
    for (const FlowerProfile &profile : flowerProfiles()) {
        label->setText(QString::fromUtf8(profile.*field));
        height = std::max(height, label->heightForWidth(width));
    }
    // The measuring text is removed, so the label stays blank until showReading sets the real
    // text, while the fixed height stays.
    label->clear();
    label->setFixedHeight(height);
}

// A filled, styled frame in the bed colours; every panel of the window sits on one.
QFrame *bed(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    paintWidget(frame, style::kBed, style::kProse);
    frame->setAutoFillBackground(true);
    return frame;
}

} // namespace

// Builds the whole window once. The panel builders run before the final size is taken, because
// they set the fixed label sizes that sizeHint depends on.
FlowerReadingWindow::FlowerReadingWindow(ToolContext &context, QWidget *inputWindow)
    : ReadingWindow(context, inputWindow, QLatin1String(kFormName),
                    QStringLiteral("QJ Flower Astrology"))
{
    auto *central = new QWidget(this);
    paintWidget(central, style::kGarden, style::kProse);
    setCentralWidget(central);

    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    top->addWidget(makeFlowerPanel(central));
    top->addWidget(makeProfilePanel(central), 1);

    auto *traits = new QHBoxLayout;
    traits->setSpacing(12);
    // Each call fills its label member through the reference parameter, so m_positive and
    // m_negative are set once the calls return.
    traits->addWidget(makeTraitsPanel(
        {"Label4", "Positive Traits", "lblPositiveTraits", &FlowerProfile::positiveTraits},
        m_positive, central));
    traits->addWidget(makeTraitsPanel(
        {"Label5", "Negative Traits", "lblNegativeTraits", &FlowerProfile::negativeTraits},
        m_negative, central));

    // Picture4 and Label7 both lead to the maker's site.
    const QUrl home = sitePageUrl(SitePage::Home);
    // The picture and the link label beside it open the same home page.
    auto *visitPicture = new PictureBox("Picture4", central);
    visitPicture->setPicture(flowerAsset("visit"),
                             QStringLiteral("Visit us online to know more about Flower Astrology"));
    visitPicture->setFixedSize(40, 40);
    visitPicture->setCursor(Qt::PointingHandCursor);
    openOnClick(visitPicture, home, platform());
    auto *visit = new LinkLabel(
        QStringLiteral("To know more about Flower Astrology Click here to Visit ") + siteAddress(),
        home, platform(), central);
    visit->setObjectName(QStringLiteral("Label7"));
    visit->setFont(verdana(9, true, true));
    paintWidget(visit, style::kGarden, style::kSun);
    auto *visitRow = new QHBoxLayout;
    visitRow->addWidget(visitPicture);
    visitRow->addWidget(visit, 1);

    QPushButton *print = makeButton("cmdPrint", QStringLiteral("&Print"), central);
    QPushButton *back = makeButton("cmdBack", QStringLiteral("&Back"), central);
    QPushButton *exit = makeButton("cmdExit", QStringLiteral("&Exit"), central);
    // The Print button and the mnuPrint menu item both go to openReport.
    connect(print, &QPushButton::clicked, this, &FlowerReadingWindow::openReport);
    connectBackAndExit(back, exit);
    auto *buttons = new QHBoxLayout;
    // Picture3 and Picture5 sit at the outer edges of the row, and the stretches keep the three
    // buttons centred between them.
    buttons->addWidget(decoration("Picture3", central));
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(back);
    buttons->addWidget(exit);
    buttons->addStretch();
    buttons->addWidget(decoration("Picture5", central));

    const ToolBanners banners = makeToolBanners(platform(), central, style::kSun, style::kLeaf);

    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(12, 10, 12, 8);
    layout->setSpacing(8);
    layout->addLayout(top);
    layout->addLayout(traits);
    layout->addLayout(visitRow);
    layout->addLayout(buttons);
    layout->addWidget(banners.forum);
    layout->addWidget(banners.coBrand);
    layout->addWidget(banners.fullBrand);
    // Every prose label is sized for the longest text, so the window keeps one size.
    central->setFixedSize(central->sizeHint());

    QMenu *file = addFileMenu();
    connect(addMenuAction(file, QStringLiteral("mnuPrint"), QStringLiteral("Print")),
            &QAction::triggered, this, &FlowerReadingWindow::openReport);
    connect(addMenuAction(file, QStringLiteral("mnuFileBack"), QStringLiteral("&Back")),
            &QAction::triggered, this, &ReadingWindow::goBack);
    finishMenus(file, UpdateCaption::KeyOnCheck, QStringLiteral("mkmoney"),
                {QStringLiteral("mnuFileSep1"), QStringLiteral("mnuFileSep2")},
                MakeMoneyPlace::HelpMenu);
}

// The picture box is left empty here; showReading gives it the sign's flower.
QWidget *FlowerReadingWindow::makeFlowerPanel(QWidget *parent)
{
    QFrame *panel = bed(parent);
    m_flower = new PictureBox("picFlower", panel);
    m_flower->setFixedSize(kFlowerSide, kFlowerSide);
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(m_flower, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addWidget(decoration("Picture2", panel), 0, Qt::AlignHCenter);
    return panel;
}

// Only the story label is sized by fitLongest; the sign, flower and plant labels simply wrap. In
// the grid, Picture1 spans the three caption rows in the right column, the story fills row 3
// across all three columns, and row 4 takes any spare height.
QWidget *FlowerReadingWindow::makeProfilePanel(QWidget *parent)
{
    QFrame *panel = bed(parent);
    const auto value = [panel](const char *name, const QFont &font, const QColor &colour) {
        QLabel *label = makeLabel(name, QString(), font, colour, panel);
        label->setWordWrap(true);
        return label;
    };
    m_sign = value("lblSunSignYourSunSign", verdana(12, true), style::kSun);
    m_flowers = value("lblLuckyFlower", verdana(9, true), style::kValue);
    m_plants = value("lblLuckyPlants", verdana(9, true), style::kValue);
    m_story = prose("lblFlowerPlantDesc", panel);
    fitLongest(m_story, kStoryWidth, &FlowerProfile::flowerPlantText);

    auto *grid = new QGridLayout(panel);
    grid->setVerticalSpacing(8);
    grid->setHorizontalSpacing(12);
    grid->addWidget(caption("Label1", "Sun Sign", panel), 0, 0);
    grid->addWidget(m_sign, 0, 1);
    grid->addWidget(caption("Label2", "Lucky Flower", panel), 1, 0);
    grid->addWidget(m_flowers, 1, 1);
    grid->addWidget(caption("Label3", "Lucky Plants", panel), 2, 0);
    grid->addWidget(m_plants, 2, 1);
    grid->addWidget(decoration("Picture1", panel), 0, 2, 3, 1, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(m_story, 3, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
    return panel;
}

// Stores the new prose label in value so that the caller's member is set before showReading uses
// it.
QWidget *FlowerReadingWindow::makeTraitsPanel(const TraitsPanel &traits, QLabel *&value,
                                              QWidget *parent)
{
    QFrame *panel = bed(parent);
    value = prose(traits.valueName, panel);
    fitLongest(value, kTraitsWidth, traits.field);
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(caption(traits.captionName, traits.caption, panel));
    layout->addWidget(value);
    layout->addStretch();
    return panel;
}

// Stores the reading and the birth data for openReport, then sets each label from the profile's
// UTF-8 text. The sign label uses the reading's sign.
void FlowerReadingWindow::showReading(const FlowerReading &reading, const BirthData &person)
{
    m_reading = reading;
    m_person = person;
    const FlowerProfile &profile = reading.profile;
    const auto text = [](const char *utf8) { return QString::fromUtf8(utf8); };
    m_sign->setText(signName(reading.sign));
    m_flowers->setText(text(profile.luckyFlowers));
    m_plants->setText(text(profile.luckyPlants));
    m_story->setText(text(profile.flowerPlantText));
    m_positive->setText(text(profile.positiveTraits));
    m_negative->setText(text(profile.negativeTraits));
    // The picture number indexes the picture table; for example, Leo's 11 gives 11-sunflower.svg
    // with the name Sunflower.
    m_flower->setPicture(flowerPicturePath(profile.pictureNumber),
                         QString::fromUtf8(flowerPicture(profile.pictureNumber).name));
}

void FlowerReadingWindow::openReport()
{
    // Does nothing until a reading has been shown, because m_reading has no value before
    // showReading.
    if (!m_reading)
        return;
    // Built the same way as in readFlower, from the stored reading, the stored person and the site
    // address.
    const Report report = flowerReport(*m_reading, m_person, siteAddress());
    // The lambda captures report by reference and creates a FlowerReportWindow only when the
    // window registry calls it.
    auto *window = context().windows.window<FlowerReportWindow>(
        [&] { return new FlowerReportWindow(context(), report, m_person, this); });
    window->present();
}

} // namespace orbelle::flower
