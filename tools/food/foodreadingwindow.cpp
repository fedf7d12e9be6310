/*
 * Builds the window that shows a Food reading: a tab widget whose pages are filled from
 * kFoodFields, a Back button, the shared banners, and File and Help menus. The constructor calls
 * makeTab once for each entry of kFoodTabCaptions. makeTab creates a caption and a value widget
 * for every field on that tab and records the field with its widget in m_values. showReading later
 * walks m_values and writes foodFieldText into each widget, so it can run only after the
 * constructor has built every tab.
 */
#include "foodreadingwindow.h"

#include "foodstyle.h"
#include "reading.h"
#include "shell/banners.h"
#include "shell/controls.h"
#include "shell/fonts.h"
#include "shell/linklabel.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orbelle::food {

namespace {

// The recipe boxes hold a short list and a longer method.
int boxHeight(const char *control)
{
    // The name is compared as text, so it must match the table's control name exactly:
    // txtIngredient gets 64 pixels, and every other scrolling box, such as txtPreparation, gets
    // 150.
    return QLatin1String(control) == QLatin1String("txtIngredient") ? 64 : 150;
}

} // namespace

// The form name and caption go to ReadingWindow along with the input window, which the base class
// keeps for goBack.
FoodReadingWindow::FoodReadingWindow(ToolContext &context, QWidget *inputWindow)
    : ReadingWindow(context, inputWindow, QLatin1String(kFormName),
                    QStringLiteral("QJ Food Astrology"))
{
    auto *central = new QWidget(this);
    paintWidget(central, style::kBackground, style::kText);
    setCentralWidget(central);

    auto *tabs = new QTabWidget(central);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    tabs->setFont(verdana(8.25, true));
    tabs->setStyleSheet(
        QStringLiteral("QTabWidget::pane { border: 1px solid #A0583C; }"
                       "QTabBar::tab { background: #3A100A; color: #FFC86B; padding: 6px 14px;"
                       " border: 1px solid #A0583C; border-bottom: none; margin-right: 2px; }"
                       "QTabBar::tab:selected { background: #5E2216; color: #FFFF99; }"
                       "QTabBar::tab:focus { text-decoration: underline; }"));
    // frames is indexed by tab number, so it needs at least as many entries as kFoodTabCaptions
    // has captions, which is three: tab 0 is Frame1 and tab 2 is Frame4.
    const char *frames[] = {"Frame1", "Frame3", "Frame4"};
    // The index passed to makeTab selects the fields whose FoodField::tab equals it, and the tabs
    // appear in caption order.
    for (int tab = 0; tab < int(kFoodTabCaptions.size()); ++tab)
        tabs->addTab(makeTab(tab, frames[tab]),
                     QString::fromUtf8(kFoodTabCaptions[std::size_t(tab)]));
    tabs->setCurrentIndex(0);

    QPushButton *back = makeButton("cmdBack", QStringLiteral("&Back"), central);
    connect(back, &QPushButton::clicked, this, &ReadingWindow::goBack);

    // The two brand lines wrap, and that wrapping is why the height below is computed from the
    // width.
    const ToolBanners banners = makeToolBanners(platform(), central, style::kCaption, style::kLink);
    banners.coBrand->setWordWrap(true);
    banners.fullBrand->setWordWrap(true);

    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 14, 18, 12);
    layout->setSpacing(10);
    layout->addWidget(tabs);
    layout->addWidget(back, 0, Qt::AlignHCenter);
    layout->addWidget(banners.forum);
    layout->addWidget(banners.coBrand);
    layout->addWidget(banners.fullBrand);
    // The width is fixed first, because heightForWidth needs the final width to give the wrapped
    // height.
    central->setFixedWidth(640);
    // Wrapped text makes the natural height depend on the width; fixing it keeps the
    // window from being sized shorter than its contents.
    central->setFixedHeight(central->heightForWidth(central->width()));

    // The File menu's Back item calls the same goBack slot as the button.
    QMenu *file = addFileMenu();
    connect(addMenuAction(file, QStringLiteral("mnuBack"), QStringLiteral("Back")),
            &QAction::triggered, this, &ReadingWindow::goBack);
    finishMenus(file, UpdateCaption::KeyOnUpdate, QStringLiteral("mnumakemoney"),
                {QStringLiteral("mnuSep1"), QStringLiteral("mnuSep2")}, MakeMoneyPlace::HelpMenu);
}

QWidget *FoodReadingWindow::makeTab(int tab, const char *frameName)
{
    // The page has no parent here; addTab in the constructor reparents it into the tab widget.
    auto *page = new QWidget;
    auto *frame = new QFrame(page);
    frame->setObjectName(QLatin1String(frameName));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAutoFillBackground(true);
    paintWidget(frame, style::kPanel, style::kText);

    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(16, 14, 16, 14);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(12);
    // row counts the grid rows used so far. A full-width field takes two rows, caption above
    // value. Any other field takes one row, with its caption in column 0 and its value in column
    // 1. On tab 2, for example, lblRecipe takes row 0, the ingredients box rows 1 and 2, and the
    // preparation box rows 3 and 4.
    int row = 0;
    for (const FoodField &field : kFoodFields) {
        if (field.tab != tab)
            continue;
        QLabel *caption = makeLabel(field.captionName, QString::fromUtf8(field.caption),
                                    verdana(9, true, true), style::kCaption, frame);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A scrolling box is recorded with a null label, so showReading sends its text to the box.
        if (field.scrollingBox) {
            QPlainTextEdit *box = makeReadingBox(field.control, frame);
            box->setFixedHeight(boxHeight(field.control));
            grid->addWidget(caption, row++, 0, 1, 2);
            grid->addWidget(box, row++, 0, 1, 2);
            // &field points into the constexpr kFoodFields array, which has static storage, so the
            // pointer stays valid for the window's lifetime.
            m_values.push_back({&field, nullptr, box});
            continue;
        }
        QLabel *value = makeLabel(field.control, QString(), verdana(9, true), style::kValue, frame);
        value->setWordWrap(true);
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The entry is recorded before the layout is chosen, so both the paragraph layout and the
        // two-column layout share it.
        m_values.push_back({&field, value, nullptr});
        // The eating habits are a paragraph: caption above, text across the frame.
        if (QLatin1String(field.control) == QLatin1String("lblEatingHabits")) {
            grid->addWidget(caption, row++, 0, 1, 2);
            grid->addWidget(value, row++, 0, 1, 2);
            continue;
        }
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row++, 1);
    }
    // Column 1 takes the spare width. An empty stretching row after the last field keeps the
    // fields at the top: row 5 on tab 0, after its five fields.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);

    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(8, 8, 8, 8);
    pageLayout->addWidget(frame);
    return page;
}

void FoodReadingWindow::showReading(const FoodProfile &profile)
{
    // Each entry has exactly one of label and box set, because makeTab fills one and leaves the
    // other null.
    for (const FieldValue &shown : m_values) {
        const QString value = foodFieldText(profile, *shown.field);
        if (shown.box)
            shown.box->setPlainText(value);
        else
            shown.label->setText(value);
    }
}

} // namespace orbelle::food
