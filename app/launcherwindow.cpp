/*
 * Builds the suite's main window from four stacked strips (button bar, banner strip, client area
 * holding the option panel, bottom strip) plus the menus. Both pickers, the buttons and the option
 * labels, end in selectTool, which closes any open tool windows, hides the panel and has the
 * tool's catalogue row open it with the shared ToolContext. Positions are design values in twips
 * turned into pixels by px; the labels are centred again whenever the window or the panel resizes.
 * offerAllTools flips m_context.allTools, which optionLabelTop and orderTabsAsSeen read to choose
 * between the two sets of places.
 */
#include "launcherwindow.h"

#include "shell/banners.h"
#include "shell/clickactivation.h"
#include "shell/controls.h"
#include "shell/fonts.h"
#include "shell/helpmenu.h"
#include "shell/linklabel.h"
#include "shell/platform.h"
#include "shell/siteaddresses.h"
#include "shell/twips.h"
#include "shell/windowkeys.h"
#include "skypanel.h"
#include "toolcatalog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace orbelle {

namespace {

// The panel's three welcome lines, lblCaption_0 to lblCaption_2; the option
// labels of the tools follow them as lblCaption_3 onwards, in ToolId order.
struct WelcomeCaption {
    const char *text;
    QRgb colour;
    qreal pointSize;
    int designTop; // twips
};

// Entry i becomes lblCaption_i; its colour, size and designTop apply to that label alone.
constexpr std::array<WelcomeCaption, LauncherWindow::kWelcomeLineCount> kWelcomeCaptions{{
    {"Welcome to QJ Orbelle Redadi Vavidader Evove", qRgb(0x00, 0xFF, 0xFF), 12, 240},
    {"Welcome to the QJ Orbelle Redadi Vavidader Evove! Let astrology help you make health "
     "related decisions easily! Know more about your body constitution and preventive measures "
     "and cures!",
     qRgb(0xFF, 0x00, 0x00), 8.25, 840},
    {"QJ Orbelle Redadi Vavidader Evove includes the following programs", qRgb(0x00, 0xFF, 0xFF),
     12, 1800},
}};
// The option labels follow the welcome lines: tool index 0 is caption 3.
constexpr int kFirstOptionLabel = int(kWelcomeCaptions.size());
constexpr int kCaptionCount = kFirstOptionLabel + int(kAllTools.size());
constexpr qreal kOptionLabelPointSize = 12;

// Hidden buttons are parked this narrow below the visible ones.
constexpr int kHiddenButtonWidth = 450; // twips
// The visible buttons' size in twips, passed through px like every place.
constexpr int kButtonWidth = 2490;
constexpr int kButtonHeight = 495;

} // namespace

// m_context keeps references to m_windows and m_state; both are declared before it, so they are
// already built when it is.
LauncherWindow::LauncherWindow(Platform &platform, QWidget *parent)
    : QMainWindow(parent),
      m_platform(platform), m_context{platform, *this, m_windows, m_state, this}
{
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(suiteTitle());

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(makeButtonBar());
    layout->addWidget(makeBannerStrip());
    // The option panel fills the client area; while a tool is open the bare
    // area shows instead, so the strips keep their places.
    auto *clientArea = new QWidget(central);
    clientArea->setObjectName(QStringLiteral("clientArea"));
    // This dark grey is what shows while a tool is open and the panel is hidden.
    paintWidget(clientArea, QColor(0x40, 0x40, 0x40));
    auto *clientLayout = new QVBoxLayout(clientArea);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->addWidget(makeOptionPanel());
    // Stretch 1 gives the client area all the height the fixed strips leave.
    layout->addWidget(clientArea, 1);
    layout->addWidget(makeBottomStrip());
    setCentralWidget(central);
    makeMenus();
    // Runs last because it chains the buttons, banner, brand and Exit that the strip builders have
    // just stored.
    orderTabsAsSeen();
    letEnterPressFocusedButton(this);
    resize(1000, 640);
}

// Buttons are sorted by the 600-twip band their top falls in (top / 600), then by left. Example:
// tops 120 and 700 give bands 0 and 1, so the first comes first whatever its left; tops 550 and
// 650 fall in bands 0 and 1 too.
void LauncherWindow::orderTabsAsSeen()
{
    // The places the buttons stand at now, in twips.
    // The button bar row by row, left to right, then the banner link under it,
    // the home business link at the foot and Exit beside it. Buttons whose
    // tops lie within one row's height of each other read as one row.
    std::vector<int> order{0, 1, 2, 3, 4, 5, 6, 7};
    constexpr int kRowTwips = 600;
    const bool allTools = m_context.allTools;
    const auto placeOf = [allTools](int index) {
        const LauncherPlace &place = toolCatalogue()[std::size_t(index)]->launcher;
        return allTools ? place.allToolsButton : place.button;
    };
    std::sort(order.begin(), order.end(), [placeOf](int a, int b) {
        const LauncherPoint pa = placeOf(a);
        const LauncherPoint pb = placeOf(b);
        return std::pair(pa.top / kRowTwips, pa.left) < std::pair(pb.top / kRowTwips, pb.left);
    });
    // Each button is linked to the one before it, then banner, brand and Exit follow the last
    // button.
    QWidget *previous = nullptr;
    for (int index : order) {
        QWidget *button = m_optionButtons[std::size_t(index)];
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
    for (QWidget *next : {m_siteBanner, m_fullBrand, m_exit}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

// Closes the tool windows while the registry and context they were opened with still exist.
LauncherWindow::~LauncherWindow()
{
    m_windows.closeAll();
}

// The buttons take absolute places inside a container of fixed size; the stretches either side
// keep that container centred in the bar.
QWidget *LauncherWindow::makeButtonBar()
{
    auto *bar = new SkyPanel(QColor(0xF4, 0xF2, 0xFF), QColor(0xDC, 0xDA, 0xF2),
                             QColor(0x60, 0x58, 0xB0), this);
    bar->setObjectName(QStringLiteral("picButtonBar"));
    bar->setFixedHeight(px(1380));

    auto *container = new QWidget(bar);
    container->setObjectName(QStringLiteral("picButtonContainer"));
    container->setFixedSize(px(11775), px(1275));
    for (const ToolRow *row : toolCatalogue()) {
        const int index = toolIndex(row->id);
        const ToolId tool = row->id;
        const QByteArray name = "cmdSelectOption_" + QByteArray::number(index);
        QPushButton *button = makeButton(name.constData(), QString::fromUtf8(row->caption),
                                         container, ButtonWidth::SetByWindow);
        paintButtonFace(button, kLightGrey);
        const LauncherPlace &place = row->launcher;
        // Tools not offered get a narrow, hidden button; offerAllTools later gives every button
        // full width, its own place and shows it.
        const int width = place.offered ? px(kButtonWidth) : px(kHiddenButtonWidth);
        button->setGeometry(px(place.button.left), px(place.button.top), width, px(kButtonHeight));
        button->setVisible(place.offered);
        // The ToolId is captured by value, so each button opens its own tool.
        connect(button, &QPushButton::clicked, this, [this, tool] { selectTool(tool); });
        m_optionButtons[std::size_t(index)] = button;
    }

    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(container);
    row->addStretch();
    return bar;
}

QWidget *LauncherWindow::makeBannerStrip()
{
    auto *strip = new SkyPanel(QColor(0xD4, 0xD4, 0xFF), kPaleBlue, Qt::white, this);
    strip->setObjectName(QStringLiteral("Picture6"));
    // A click anywhere on the strip opens the site's home page, not only on the banner.
    openOnClick(strip, sitePageUrl(SitePage::Home), m_platform);

    LinkLabel *banner = makeBanner(Banner::SiteBanner, QStringLiteral("lblQuilloryBanner"),
                                   m_platform, strip, Qt::black);
    m_siteBanner = banner;
    banner->setFont(verdana(8.25, true));
    banner->setWordWrap(false); // one line in a strip of fixed size
    banner->setAlignment(Qt::AlignCenter);
    banner->setAutoFillBackground(true);
    QPalette palette = banner->palette();
    palette.setColor(QPalette::Window, Qt::white);
    banner->setPalette(palette);
    // Width is in twips, height in plain pixels: 30 pixels plus the margins of 6 above and 6 below
    // make up the strip's 42.
    banner->setFixedSize(px(9480), 30);

    strip->setFixedHeight(42);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 6, 0, 6);
    row->addStretch();
    row->addWidget(banner);
    row->addStretch();
    return strip;
}

// Made without a parent; the client area's layout takes it in. The window filters its events for
// mouse moves and resizes.
QWidget *LauncherWindow::makeOptionPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("picMain"));
    paintWidget(panel, Qt::black, Qt::white);
    // Without tracking, MouseMove would reach the filter only while a button is held.
    panel->setMouseTracking(true);
    panel->installEventFilter(this);
    panel->setMinimumHeight(px(4680) + 60);
    m_optionPanel = panel;

    for (int i = 0; i < kCaptionCount; ++i) {
        // For i = 3 the label shows the first catalogue row; for i below 3 it shows a welcome
        // line.
        const bool option = i >= kFirstOptionLabel;
        const ToolRow *tool =
            option ? toolCatalogue()[std::size_t(i - kFirstOptionLabel)] : nullptr;
        const QByteArray name = "lblCaption_" + QByteArray::number(i);
        const QString text = QString::fromUtf8(option ? tool->caption : kWelcomeCaptions[i].text);
        const qreal pointSize = option ? kOptionLabelPointSize : kWelcomeCaptions[i].pointSize;
        const QColor colour(option ? tool->launcher.labelColour : kWelcomeCaptions[i].colour);
        QLabel *label = makeLabel(name.constData(), text, verdana(pointSize, true), colour, panel);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Only the long second welcome line wraps, at 720 pixels; the others stay one line.
        if (i == 1) {
            label->setWordWrap(true);
            label->setFixedWidth(720);
        }
        // The filter underlines option labels under the pointer and turns a click on a welcome
        // line into closing the tool windows.
        label->installEventFilter(this);
        bool shown = true;
        if (option) {
            const ToolId id = tool->id;
            connect(new ClickActivation(label, ClickRole::Link), &ClickActivation::activated, this,
                    [this, id] { selectTool(id); });
            shown = tool->launcher.offered;
            label->setVisible(shown);
        }
        // Labels that are never shown need no measuring.
        if (shown)
            label->adjustSize();
        m_captions[std::size_t(i)] = label;
    }
    return panel;
}

QWidget *LauncherWindow::makeBottomStrip()
{
    auto *strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("PicCoBrand"));
    paintWidget(strip, kPaleBlue);

    LinkLabel *fullBrand =
        makeBanner(Banner::FullBrand, QStringLiteral("Label7"), m_platform, strip, Qt::black, true);
    fullBrand->setFixedWidth(px(6975));
    m_fullBrand = fullBrand;

    QPushButton *exit =
        makeButton("cmdMdiExit", QStringLiteral("&Exit"), strip, ButtonWidth::SetByWindow);
    paintButtonFace(exit, kLightGrey);
    exit->setFixedSize(px(1335), px(495));
    m_exit = exit;
    connect(exit, &QPushButton::clicked, this, &QWidget::close);

    // Fixed vertical policy keeps the strip at its layout height; the client area takes the rest.
    strip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(px(120), px(120), px(120), px(120));
    row->addStretch();
    row->addWidget(fullBrand);
    row->addStretch();
    row->addWidget(exit, 0, Qt::AlignTop);
    return strip;
}

// File's Exit and the Exit button both call close, so both pass through closeEvent.
void LauncherWindow::makeMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction *exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    addHelpMenu(menuBar(), this, m_platform, UpdateCaption::KeyOnUpdate);
    addMakeMoneyEntry(menuBar(), QStringLiteral("mkmoney"), m_platform);
}

// The flag is set first: centreOptionLabels (through optionLabelTop) and orderTabsAsSeen read it
// to pick the all-tools places.
void LauncherWindow::offerAllTools()
{
    m_context.allTools = true;
    for (const ToolRow *row : toolCatalogue()) {
        const int index = toolIndex(row->id);
        QPushButton *button = m_optionButtons[std::size_t(index)];
        const LauncherPoint place = row->launcher.allToolsButton;
        button->setGeometry(px(place.left), px(place.top), px(kButtonWidth), px(kButtonHeight));
        button->setVisible(true);
        QLabel *label = m_captions[std::size_t(index + kFirstOptionLabel)];
        label->setVisible(true);
        label->adjustSize();
    }
    // Raises the panel's minimum height from 4680 to 4920 twips to make room for the extra labels.
    m_optionPanel->setMinimumHeight(px(4920) + 60);
    centreOptionLabels();
    orderTabsAsSeen();
}

// Indices below 3 take a welcome line's fixed top; the others take their tool's top for the
// current edition.
int LauncherWindow::optionLabelTop(int index) const
{
    if (index < kFirstOptionLabel)
        return kWelcomeCaptions[std::size_t(index)].designTop;
    const LauncherPlace &place = toolCatalogue()[std::size_t(index - kFirstOptionLabel)]->launcher;
    return m_context.allTools ? place.allToolsLabelTop : place.labelTop;
}

// Centres each label horizontally: with the panel 1000 wide and a label 300 wide, x = 350; the top
// comes from optionLabelTop.
void LauncherWindow::centreOptionLabels()
{
    const int width = m_optionPanel->width();
    for (int i = 0; i < kCaptionCount; ++i) {
        QLabel *label = m_captions[std::size_t(i)];
        label->move((width - label->width()) / 2, px(optionLabelTop(i)));
    }
}

void LauncherWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    centreOptionLabels();
}

void LauncherWindow::closeToolWindows()
{
    m_windows.closeAll();
}

// Closing first leaves at most one tool open; the panel hides before the tool's window opens.
void LauncherWindow::selectTool(ToolId tool)
{
    closeToolWindows();
    hidePanel();
    toolRow(tool).open(m_context);
}

void LauncherWindow::showPanel()
{
    m_optionPanel->show();
}

void LauncherWindow::hidePanel()
{
    m_optionPanel->hide();
}

bool LauncherWindow::isPanelVisible() const
{
    return m_optionPanel->isVisible();
}

// Returns early when the underline already matches, so repeated mouse moves do not set the font
// again.
void LauncherWindow::setUnderlined(QLabel *label, bool underlined)
{
    QFont font = label->font();
    if (font.underline() == underlined)
        return;
    font.setUnderline(underlined);
    label->setFont(font);
}

// Handles the panel's moves and resizes and each caption's pointer and click events; anything else
// goes to the base class.
bool LauncherWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_optionPanel) {
        // The bare panel takes the underline off every label.
        if (event->type() == QEvent::MouseMove) {
            for (QLabel *label : m_captions)
                setUnderlined(label, false);
        } else if (event->type() == QEvent::Resize) {
            centreOptionLabels();
        }
        // Returns false so the panel still receives every event.
        return false;
    }
    for (int i = 0; i < kCaptionCount; ++i) {
        if (watched != m_captions[std::size_t(i)])
            continue;
        // The option labels open their tools through their click activation;
        // here they only underline under the pointer.
        if (i >= kFirstOptionLabel) {
            if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
                setUnderlined(m_captions[std::size_t(i)], true);
            return false;
        }
        // A click on a welcome line closes the tool windows, as the panel does.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            closeToolWindows();
            // Returning true consumes the release so the label does not act on it further.
            return true;
        }
        return false;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Closing the launcher ends the whole program: tool windows close first, then the event loop
// quits.
void LauncherWindow::closeEvent(QCloseEvent *event)
{
    m_windows.closeAll();
    event->accept();
    QApplication::quit();
}

} // namespace orbelle
