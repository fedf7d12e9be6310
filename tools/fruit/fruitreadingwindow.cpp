/*
 * Shows the Fruit reading as two frames in a stack: a chooser with twelve FruitChoiceBox tiles
 * placed on a fixed twip grid, and a result frame with the big picture, the fruit's name and its
 * interpretation. A tile's chosen signal calls choose, which fills the result from the fruit's
 * profile, remembers the fruit in m_chosen and switches to the result. The result's Back button
 * calls showChooser, which switches back and focuses the last tile chosen, or tile 0 while
 * m_chosen is negative. The window's own Back button and menu item return to the input window
 * through goBack.
 */
#include "fruitreadingwindow.h"

#include "content.h"
#include "fruitchoicebox.h"
#include "fruitstyle.h"
#include "reading.h"
#include "shell/banners.h"
#include "shell/controls.h"
#include "shell/fonts.h"
#include "shell/linklabel.h"
#include "shell/picturebox.h"
#include "shell/twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace orbelle::fruit {

namespace {

// The chooser's grid as designed, in twips (15 to a pixel at 96 dots per inch).
constexpr int kBoxWidth = 900;
// kPitch is the distance between the left edges of neighbouring tiles, 1080 twips or 72 pixels,
// which leaves a 180-twip gap after each 900-twip tile.
constexpr int kBoxHeight = 750;
constexpr int kPitch = 1080;
constexpr int kFirstLeft = 1080;
// Two rows of six: fruit / kPerRow picks the row, so at most twelve fruits fit in kRowTops.
constexpr int kRowTops[] = {720, 1560};
constexpr int kPerRow = 6;

// Wide enough for the grid with the same margin on the right as on the left.
constexpr int kChooserWidth = px(kFirstLeft + (kPerRow - 1) * kPitch + kBoxWidth + kFirstLeft);
// The chooser is px(8460) = 564 pixels wide, with 1080 twips on each side of the tiles. It is
// px(3030) = 202 pixels high: the second row ends at 2310 twips, and 720 more leave room below it.
constexpr int kChooserHeight = px(kRowTops[1] + kBoxHeight + 720);

// The result frame: the big picture beside the text, in the chooser's place.
constexpr int kBigPicture = 130;
constexpr int kResultMargin = 14;
constexpr int kResultSpacing = 16;
// For example, 564 - 2 * 14 - 16 - 130 = 390 pixels for the interpretation beside the big picture.
constexpr int kResultTextWidth = kChooserWidth - 2 * kResultMargin - kResultSpacing - kBigPicture;

} // namespace

FruitReadingWindow::FruitReadingWindow(ToolContext &context, QWidget *inputWindow)
    : ReadingWindow(context, inputWindow, QLatin1String(kFormName),
                    QStringLiteral("QJ Fruit Astrology"))
{
    auto *central = new QWidget(this);
    paintWidget(central, style::kBackground, style::kText);
    setCentralWidget(central);

    m_frames = new QStackedWidget(central);
    m_chooser = makeChooser();
    m_result = makeResult();
    m_frames->addWidget(m_chooser);
    m_frames->addWidget(m_result);
    // The chooser is added first and shown first, until a fruit is chosen.
    m_frames->setCurrentWidget(m_chooser);

    QPushButton *back = makeButton("cmdBack", QStringLiteral("&Back"), central);
    connect(back, &QPushButton::clicked, this, &ReadingWindow::goBack);

    const ToolBanners banners = makeToolBanners(platform(), central, style::kCaption, style::kLink);
    banners.coBrand->setWordWrap(true);
    banners.fullBrand->setWordWrap(true);

    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 14, 18, 12);
    layout->setSpacing(10);
    layout->addWidget(m_frames);
    layout->addWidget(back, 0, Qt::AlignHCenter);
    layout->addWidget(banners.forum);
    layout->addWidget(banners.coBrand);
    layout->addWidget(banners.fullBrand);
    // The 36 pixels are the layout's 18-pixel margins on the left and right, so the window's
    // central widget is 600 pixels wide.
    central->setFixedWidth(kChooserWidth + 36);
    // Wrapped text makes the natural height depend on the width; fixing it keeps the
    // window from being sized shorter than its contents.
    central->setFixedHeight(central->heightForWidth(central->width()));

    QMenu *file = addFileMenu();
    connect(addMenuAction(file, QStringLiteral("mnuBack"), QStringLiteral("Back")),
            &QAction::triggered, this, &ReadingWindow::goBack);
    finishMenus(file, UpdateCaption::KeyOnUpdate, QStringLiteral("mnumakemoney"),
                {QStringLiteral("mnuSep1"), QStringLiteral("mnuSep2")}, MakeMoneyPlace::HelpMenu);
}

QFrame *FruitReadingWindow::makeChooser()
{
    auto *chooser = new QFrame;
    chooser->setObjectName(QStringLiteral("fraChoose"));
    chooser->setFrameShape(QFrame::StyledPanel);
    chooser->setAutoFillBackground(true);
    paintWidget(chooser, style::kPanel, style::kText);
    // The tiles are placed with setGeometry and have no layout, so nothing else gives the chooser
    // its size; this minimum does.
    chooser->setMinimumSize(kChooserWidth, kChooserHeight);

    QLabel *prompt =
        makeLabel("Label1",
                  QStringLiteral(
                      "Click on one of the fruits that you feel attracted to or is your favorite."),
                  verdana(8.25, true), style::kCaption, chooser);
    prompt->setWordWrap(true);
    prompt->setAlignment(Qt::AlignCenter);
    // The prompt fills the band above the first row: px(720) - 10 = 38 pixels high and 540 pixels
    // wide.
    prompt->setGeometry(12, 6, kChooserWidth - 24, px(kRowTops[0]) - 10);

    // Placed by the design's grid rather than a layout: the positions are part of the design.
    for (int fruit = 0; fruit < kFruitCount; ++fruit) {
        auto *box = new FruitChoiceBox(fruit, chooser);
        // For example, fruit 7 is in column 1 of row 1: left px(2160) = 144 and top px(1560) =
        // 104, in a 60-by-50-pixel tile.
        box->setGeometry(px(kFirstLeft + (fruit % kPerRow) * kPitch), px(kRowTops[fruit / kPerRow]),
                         px(kBoxWidth), px(kBoxHeight));
        connect(box, &FruitChoiceBox::chosen, this, &FruitReadingWindow::choose);
        // m_boxes is indexed by fruit number, so showChooser can focus a tile by number.
        m_boxes[std::size_t(fruit)] = box;
    }
    return chooser;
}

QGroupBox *FruitReadingWindow::makeResult()
{
    // The frame starts without a parent; addWidget on the stack reparents it.
    QGroupBox *result =
        makeFrame("fraResult", QString::fromUtf8(kResultCaption), style::kCaption, nullptr);
    result->setAutoFillBackground(true);
    paintWidget(result, style::kPanel, style::kText);

    m_bigFruit = new PictureBox("picBigFruit", result);
    m_bigFruit->setFixedSize(kBigPicture, kBigPicture);
    m_name = makeLabel("lblFruitName", QString(), verdana(14, true), style::kValue, result);
    m_description = makeLabel("lblFruitDesc", QString(), verdana(9), style::kText, result);
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_description->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for the longest interpretation, so that no fruit's text is ever cut off.
    m_description->setFixedWidth(kResultTextWidth);
    // Each interpretation is measured with word wrap at the 390-pixel text width, inside a
    // 2000-pixel-tall rectangle so that the height is not clipped. The tallest becomes the label's
    // minimum height, so the result frame keeps one size whichever fruit is shown. The label's
    // font must be set before this, because the measuring uses its fontMetrics.
    int textHeight = 0;
    for (const FruitProfile &fruit : fruitProfiles())
        textHeight = std::max(textHeight, m_description->fontMetrics()
                                              .boundingRect(QRect(0, 0, kResultTextWidth, 2000),
                                                            Qt::TextWordWrap,
                                                            QString::fromUtf8(fruit.interpretation))
                                              .height());
    m_description->setMinimumHeight(textHeight);
    m_resultBack = makeButton("cmdResultBack", QStringLiteral("&Back"), result);
    // This Back button returns to the chooser, while the window's own Back button returns to the
    // input window.
    connect(m_resultBack, &QPushButton::clicked, this, &FruitReadingWindow::showChooser);

    auto *picture = new QVBoxLayout;
    picture->addWidget(m_bigFruit);
    picture->addStretch();
    auto *text = new QVBoxLayout;
    text->setSpacing(8);
    text->addWidget(m_name);
    text->addWidget(m_description, 1);
    text->addWidget(m_resultBack, 0, Qt::AlignRight);
    auto *layout = new QHBoxLayout(result);
    layout->setContentsMargins(kResultMargin, 18, kResultMargin, 12);
    layout->setSpacing(kResultSpacing);
    layout->addLayout(picture);
    // The text column takes the spare width, and the picture column keeps its fixed 130 pixels.
    layout->addLayout(text, 1);
    return result;
}

void FruitReadingWindow::showChooser()
{
    m_frames->setCurrentWidget(m_chooser);
    // The keyboard starts where the hand left off.
    m_boxes[std::size_t(m_chosen < 0 ? 0 : m_chosen)]->setFocus(Qt::OtherFocusReason);
}

void FruitReadingWindow::choose(int fruit)
{
    // Tiles send only 0 to 11; any other number is ignored and leaves the result as it was.
    if (fruit < 0 || fruit >= kFruitCount)
        return;
    // Remembered so that showChooser can return the focus to this tile.
    m_chosen = fruit;
    const FruitProfile &profile = fruitProfiles()[std::size_t(fruit)];
    const QString name = QString::fromUtf8(profile.name);
    m_bigFruit->setPicture(fruitPicturePath(fruit + 1), name);
    m_name->setText(name);
    m_description->setText(QString::fromUtf8(profile.interpretation));
    m_frames->setCurrentWidget(m_result);
    // The focus moves to the result's Back button, so the keyboard can go straight back to the
    // chooser.
    m_resultBack->setFocus(Qt::OtherFocusReason);
}

} // namespace orbelle::fruit
