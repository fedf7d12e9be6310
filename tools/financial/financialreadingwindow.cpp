/*
 * Builds the Financial reading window: a two-tab strip with the sign profile and the money
 * profile, the Print, Back and Exit buttons, the banners and a File menu. The constructor makes
 * every box once and records, in m_shortFields and m_textFields, which FinancialReading member
 * each box shows. showReading then fills them all by walking those lists through the member
 * pointers, and fills the twelve attribute rows in attribute order. It also keeps the reading and
 * the person, which openReport needs; until a reading has been shown openReport does nothing.
 */
#include "financialreadingwindow.h"

#include "financialreportwindow.h"
#include "financialstyle.h"
#include "report.h"
#include "shell/banners.h"
#include "shell/controls.h"
#include "shell/fonts.h"
#include "shell/linklabel.h"
#include "shell/picturebox.h"
#include "shell/siteaddresses.h"
#include "shell/toolwindowregistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orbelle::financial {

namespace {

// Every caption is bold Verdana 8.25 in gold, with its text read as UTF-8.
QLabel *caption(const char *objectName, const char *text, QWidget *parent)
{
    return makeLabel(objectName, QString::fromUtf8(text), verdana(8.25, true), style::kGold,
                     parent);
}

// The short value boxes are read-only line edits, black on kBeige.
QLineEdit *shortBox(const char *objectName, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(objectName));
    box->setReadOnly(true);
    box->setFont(verdana(8.25, true));
    paintWidget(box, kBeige, Qt::black);
    return box;
}

// The page is made without a parent; addTab later reparents it to the tab widget.
QWidget *tabPage(const char *frameName)
{
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(frameName));
    paintWidget(page, style::kPanel, style::kText);
    // Without auto-fill the palette colour set by paintWidget would not be painted behind the
    // page.
    page->setAutoFillBackground(true);
    return page;
}

} // namespace

FinancialReadingWindow::FinancialReadingWindow(ToolContext &context, QWidget *inputWindow)
    : ReadingWindow(context, inputWindow, QLatin1String(kFormName),
                    QStringLiteral("QJ Financial Astrology"))
{
    auto *central = new QWidget(this);
    paintWidget(central, style::kBackground, style::kText);
    setCentralWidget(central);

    auto *tabs = new QTabWidget(central);
    // Kept so that showReading can bring the first tab forward each time.
    m_tabs = tabs;
    tabs->setObjectName(QStringLiteral("TS"));
    tabs->setFont(verdana(8.25, true));
    // The hex colours repeat the style constants (#0C1E3C kBackground, #142C52 kPanel, #FFD24A
    // kGold, #F2F2F2 kText), so changing a constant does not change the tab strip.
    tabs->setStyleSheet(
        QStringLiteral("QTabWidget::pane { border: 1px solid #FFD24A; }"
                       "QTabBar::tab { background: #0C1E3C; color: #F2F2F2; padding: 6px 16px;"
                       " border: 1px solid #FFD24A; border-bottom: none; margin-right: 2px; }"
                       "QTabBar::tab:selected { background: #142C52; color: #FFD24A; }"));
    // Tab order sets the indexes: the sign profile is index 0, which showReading selects.
    tabs->addTab(makeSignProfileTab(), QStringLiteral("Sun Sign Profile"));
    tabs->addTab(makeFinancialProfileTab(), QStringLiteral("Financial Profile"));

    // Print is switched off in this edition, shown greyed; --all-tools switches it on.
    const bool printOffered = context.allTools;
    QPushButton *print = makeButton("cmdPrint", QStringLiteral("&Print"), central);
    print->setEnabled(printOffered);
    QPushButton *back = makeButton("cmdBack", QStringLiteral("&Back"), central);
    QPushButton *exit = makeButton("cmdExit", QStringLiteral("E&xit"), central);
    // openReport checks allTools again itself, so enabling the button alone does not open a
    // report.
    connect(print, &QPushButton::clicked, this, &FinancialReadingWindow::openReport);
    connectBackAndExit(back, exit);

    const ToolBanners banners = makeToolBanners(platform(), central, style::kGold, style::kLink);
    // A small label without a caption that leads to the same offer as lblFullBrand.
    auto *offer =
        new LinkLabel(QString(), sitePageUrl(SitePage::FullBranding), platform(), central);
    offer->setObjectName(QStringLiteral("Label13"));
    offer->setAccessibleName(bannerText(Banner::FullBrand));
    // The label has no caption; its accessible name is the full-brand banner text, and its fixed
    // 14 by 14 size keeps it a small corner mark.
    offer->setFixedSize(14, 14);
    offer->setCursor(Qt::PointingHandCursor);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(back);
    buttons->addWidget(exit);
    buttons->addStretch();
    // Placed after the second stretch, so it sits at the far right of the button row, level with
    // its bottom.
    buttons->addWidget(offer, 0, Qt::AlignBottom);

    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(12, 10, 12, 10);
    // Stretch factor 1 gives the tab strip all the spare height, and the buttons and banners keep
    // their own.
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);
    layout->addWidget(banners.forum);
    layout->addWidget(banners.coBrand);
    layout->addWidget(banners.fullBrand);
    central->setFixedSize(900, 640);

    QMenu *file = addFileMenu();
    QAction *printEntry = addMenuAction(file, QStringLiteral("mnuPrint"), QStringLiteral("&Print"));
    // The menu entry is enabled and disabled the same way as the Print button.
    printEntry->setEnabled(printOffered);
    connect(printEntry, &QAction::triggered, this, &FinancialReadingWindow::openReport);
    connect(addMenuAction(file, QStringLiteral("mnuBack"), QStringLiteral("&Back")),
            &QAction::triggered, this, &ReadingWindow::goBack);
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileSep1"));
    finishMenus(file, UpdateCaption::KeyOnUpdate, QStringLiteral("mnuMakeMoney"),
                {QStringLiteral("mnuHelpSep1"), QStringLiteral("mnuHelpSep2")});
}

// Each call fills two grid columns, the caption at column and the box at column + 1, so the pairs
// sit in columns 0–1 and 2–3. It records the box with its member so that showReading can fill it.
void FinancialReadingWindow::addShortField(QGridLayout *grid, int row, int column,
                                           const char *captionName, const char *captionText,
                                           const char *valueName, QString FinancialReading::*shown,
                                           QWidget *parent)
{
    QLabel *label = caption(captionName, captionText, parent);
    QLineEdit *value = shortBox(valueName, parent);
    m_shortFields.push_back({value, shown});
    label->setBuddy(value);
    grid->addWidget(label, row, column);
    grid->addWidget(value, row, column + 1);
}

QWidget *FinancialReadingWindow::makeSignProfileTab()
{
    QWidget *page = tabPage("fraStarUserSignDetails");

    QLabel *sign = makeLabel("lblStarSign", QStringLiteral("Star Sign"), verdana(16, true),
                             style::kGold, page);
    sign->setAlignment(Qt::AlignCenter);
    // The label reads "Star Sign" until showReading puts the sign's name in it.
    m_sign = sign;
    m_picture = new PictureBox("picSign", page);
    m_picture->setFixedSize(130, 130);
    auto *signColumn = new QVBoxLayout;
    signColumn->addWidget(sign);
    signColumn->addWidget(m_picture, 0, Qt::AlignHCenter);
    signColumn->addStretch();

    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(6);
    using R = FinancialReading;
    // Four rows of two fields each; the stretch on columns 1 and 3 below gives extra width to the
    // boxes, not the captions.
    addShortField(fields, 0, 0, "Label3", "Element", "txtElement", &R::element, page);
    addShortField(fields, 0, 2, "Label4", "Ruling Planet", "txtRulingPlanet", &R::rulingPlanet,
                  page);
    addShortField(fields, 1, 0, "Label12", "Quality", "txtQuality", &R::quality, page);
    addShortField(fields, 1, 2, "Label5", "Lucky Number", "txtLuckyNumber", &R::luckyNumber, page);
    addShortField(fields, 2, 0, "Label7", "Lucky Color", "txtLuckyColor", &R::luckyColour, page);
    addShortField(fields, 2, 2, "Label8", "Lucky Day", "txtLuckyDay", &R::luckyDay, page);
    addShortField(fields, 3, 0, "Label9", "Compatibility", "txtCompatibility", &R::compatibility,
                  page);
    addShortField(fields, 3, 2, "Label11", "BirthStone", "txtBirthStone", &R::birthStone, page);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);

    auto *top = new QHBoxLayout;
    top->addLayout(signColumn);
    top->addSpacing(12);
    top->addLayout(fields, 1);

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(top);
    // The three multi-line boxes, each with a fixed pixel height: 44, 92 and 72.
    const struct {
        const char *captionName, *caption, *box;
        int height;
        QString FinancialReading::*shown;
    } boxes[] = {
        {"Label10", "Famous Personalities Born Under this Sign", "txtFamousPersons", 44,
         &R::famousPersonalities},
        {"Label2", "Positive Traits", "txtPositiveTraits", 92, &R::positiveTraits},
        {"Label6", "Negative Traits", "txtNegativeTraits", 72, &R::negativeTraits},
    };
    for (const auto &b : boxes) {
        QLabel *label = caption(b.captionName, b.caption, page);
        QPlainTextEdit *box = makeReadingBox(b.box, page);
        box->setFixedHeight(b.height);
        // These boxes are registered before the money profile box that makeFinancialProfileTab
        // adds; the order only sets the order of filling.
        m_textFields.push_back({box, b.shown});
        label->setBuddy(box);
        layout->addWidget(label);
        layout->addWidget(box);
    }
    layout->addStretch();
    return page;
}

// The money paragraph box sits above a two-column grid of twelve rows, with the attribute name in
// gold on the left and its statement wrapped on the right.
QWidget *FinancialReadingWindow::makeFinancialProfileTab()
{
    QWidget *page = tabPage("fraFinancialAstrology");
    QPlainTextEdit *profile = makeReadingBox("txtFinancialProfile", page);
    profile->setFixedHeight(150);
    m_textFields.push_back({profile, &FinancialReading::financialProfile});

    auto *rows = new QGridLayout;
    rows->setHorizontalSpacing(14);
    rows->setVerticalSpacing(10);
    // Row i is attribute i; the names carry the index, so i = 3 gives "lblLabel_3" and
    // "lblFinancialProfileAttributes_3". Both labels start empty and are filled by showReading.
    for (int i = 0; i < kAttributeCount; ++i) {
        const QByteArray nameLabel = "lblLabel_" + QByteArray::number(i);
        const QByteArray statementLabel = "lblFinancialProfileAttributes_" + QByteArray::number(i);
        QLabel *name =
            makeLabel(nameLabel.constData(), QString(), verdana(8.25, true), style::kGold, page);
        rows->addWidget(name, i, 0, Qt::AlignTop);
        QLabel *statement =
            makeLabel(statementLabel.constData(), QString(), verdana(8.25), style::kText, page);
        statement->setWordWrap(true);
        // Stored by index so that showReading can pair row i with attribute i and statement i.
        m_attributes[std::size_t(i)] = {name, statement};
        rows->addWidget(statement, i, 1);
    }
    rows->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(profile);
    layout->addSpacing(6);
    layout->addLayout(rows);
    layout->addStretch();
    return page;
}

void FinancialReadingWindow::showReading(const FinancialReading &reading, const BirthData &person)
{
    // Setting m_reading is what lets openReport build a report; m_person is the person the report
    // and Save name.
    m_reading = reading;
    m_person = person;
    const QString sign = signName(reading.sign);
    m_sign->setText(sign);
    // The picture is chosen by the sign's number, and its name serves as the picture's text.
    m_picture->setPicture(signPicturePath(signNumber(reading.sign)), sign);
    m_picture->setVisible(true);

    for (const ShortField &field : m_shortFields) {
        field.box->setText(reading.*field.shown);
        // Moving the cursor to the start shows the beginning of a value too long for its box.
        field.box->setCursorPosition(0);
    }
    for (const TextField &field : m_textFields)
        field.box->setPlainText(reading.*field.shown);
    const auto &attributes = financialAttributes();
    // m_attributes, financialAttributes() and reading.statements all hold kAttributeCount entries,
    // so one index pairs them. The labels show displayedName, with a single ampersand, while the
    // report keeps the stored name.
    for (std::size_t i = 0; i < m_attributes.size(); ++i) {
        m_attributes[i].name->setText(displayedName(attributes[i]));
        m_attributes[i].statement->setText(reading.statements[i]);
    }
    // Each new reading opens on the sign profile tab, whichever tab was showing before.
    m_tabs->setCurrentIndex(0);
}

void FinancialReadingWindow::openReport()
{
    // Nothing happens outside --all-tools or before the first reading has been shown.
    if (!context().allTools || !m_reading)
        return;
    // The report is built from the kept reading and person, not from what the boxes show.
    const Report report = financialReport(*m_reading, m_person, siteAddress());
    // The registry is handed a factory that makes the report window over this one from the report
    // just built.
    auto *window = context().windows.window<FinancialReportWindow>(
        [&] { return new FinancialReportWindow(context(), report, m_person, this); });
    window->present();
}

} // namespace orbelle::financial
