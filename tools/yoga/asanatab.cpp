/*
 * Builds the yoga tab: four fixed texts about yoga surround a middle area where twelve sign frames
 * share one grid cell, each hidden until asked for, and a detail panel kept out of the layout is
 * stretched over the whole tab when a posture is chosen. A label's chosen signal passes through
 * its frame to the tab, which hides that frame and fills the panel from the catalogue. The panel's
 * Back is passed on as backRequested, and the window answers with showList for the sign. Mouse
 * moves drive underlining: a label underlines itself and accepts the move, while moves reaching a
 * frame, the tab or its texts clear every underline.
 */
#include "asanatab.h"

#include "report.h"
#include "shell/clickactivation.h"
#include "shell/controls.h"
#include "shell/coveredcontrols.h"
#include "shell/fonts.h"
#include "shell/picturebox.h"
#include "yogastyle.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orbelle::yoga {

namespace {

// Captions above the detail panel's texts.
QLabel *caption(const char *objectName, const char *text, QWidget *parent)
{
    return makeLabel(objectName, QString::fromUtf8(text), verdana(8.25, true, true), style::kPeach,
                     parent);
}

// The tab's four fixed texts, wrapped and pinned top left; the label leaves plain mouse moves
// unhandled, so with tracking on they pass up to the tab, which clears underlines.
QLabel *aboutYoga(const char *objectName, const char *text, QWidget *parent)
{
    QLabel *label =
        makeLabel(objectName, QString::fromUtf8(text), verdana(8.25), style::kCream, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Passing over the texts is passing over the tab's background.
    label->setMouseTracking(true);
    return label;
}

} // namespace

// The object name comes from the heading for this posture and sign, so a posture listed in several
// frames gets a distinct name in each.
AsanaLabel::AsanaLabel(AsanaId asana, SunSign sign, QWidget *parent)
    : QLabel(QString::fromUtf8(asanaEntry(asana).displayName), parent), m_asana(asana)
{
    setObjectName(asanaLabelName(asana, sign));
    setTextFormat(Qt::PlainText);
    setFont(verdana(9.75, true));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, style::kMint);
    setPalette(palette);
    // Tracking delivers moves with no button pressed, which is what underlines; StrongFocus lets
    // Tab and clicks give the label focus.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The activation helper is parented to the label; whatever it activates on, the label reports
    // only its own posture.
    connect(new ClickActivation(this, ClickRole::Link), &ClickActivation::activated, this,
            [this] { emit chosen(m_asana); });
    setAccessibleDescription(QStringLiteral("Opens the procedure and benefits of %1")
                                 .arg(QString::fromUtf8(asanaEntry(asana).displayName)));
}

void AsanaLabel::setUnderlined(bool underlined)
{
    // Moves arrive continually; skipping an unchanged state avoids setting the font, and the
    // relayout that follows, on each one.
    if (isUnderlined() == underlined)
        return;
    QFont f = font();
    f.setUnderline(underlined);
    setFont(f);
}

void AsanaLabel::mouseMoveEvent(QMouseEvent *event)
{
    setUnderlined(true);
    // Accepting stops the move here; passed on, it would reach the frame, whose handler clears the
    // underline just set.
    event->accept();
}

// Starts hidden; AsanaTab::showSignFrame shows the reading's sign.
SignAsanaFrame::SignAsanaFrame(SunSign sign, QWidget *parent)
    : QGroupBox(QStringLiteral("Recommended Yoga Asanas For ") + signName(sign), parent),
      m_sign(sign)
{
    setObjectName(QStringLiteral("fra") + signName(sign));
    setFont(verdana(9.75, true));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, style::kYellow);
    setPalette(palette);
    setMouseTracking(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 14);
    layout->setSpacing(10);
    for (AsanaId asana : recommendedAsanas(sign)) {
        auto *label = new AsanaLabel(asana, sign, this);
        // Signal-to-signal connection: the frame relays the label's posture unchanged.
        connect(label, &AsanaLabel::chosen, this, &SignAsanaFrame::chosen);
        // As wide as its name: beside it lies the frame's background.
        layout->addWidget(label, 0, Qt::AlignLeft);
        m_labels.append(label);
    }
    setMinimumWidth(360);
    hide();
}

void SignAsanaFrame::clearUnderlines()
{
    // std::as_const keeps the range loop from detaching the list.
    for (AsanaLabel *label : std::as_const(m_labels))
        label->setUnderlined(false);
}

void SignAsanaFrame::mouseMoveEvent(QMouseEvent *event)
{
    clearUnderlines();
    // Accepting keeps the tab from handling the same move and clearing all twelve frames again.
    event->accept();
}

// Starts hidden and outside any layout; AsanaTab sizes it over the whole tab before it shows.
AsanaDetailPanel::AsanaDetailPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("fraYogaProcedure"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    paintWidget(this, Qt::black, Qt::white);
    // What passes over the open details is not the tab's background.
    setAttribute(Qt::WA_NoMousePropagation);

    m_englishName =
        makeLabel("lblEnglishName", QString(), verdana(9.75, true), style::kYellow, this);
    m_asanaName = makeLabel("lblAsanaName", QString(), verdana(12, true), style::kMint, this);
    m_asanaName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_definition = makeReadingBox("txtYogaDefination", this);
    m_definition->setFixedHeight(64);
    m_procedure = makeReadingBox("txtProcedure", this);
    m_benefits = makeReadingBox("txtBenefits", this);
    m_contradiction = makeReadingBox("txtContradiction", this);
    m_picture = new PictureBox("picYoga", this);
    m_picture->setFixedSize(210, 210);
    QPushButton *back = makeButton("cmdYogaBack", QStringLiteral("&Back"), this);
    m_back = back;
    // Back only emits; the tab relays it and the window decides which frame to show again.
    connect(back, &QPushButton::clicked, this, &AsanaDetailPanel::backRequested);

    // Names across row 0; definition and procedure in columns 0 and 1 with the picture spanning
    // rows 1 to 3 on the right; benefits and contradictions side by side in row 4; Back in row 5.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setVerticalSpacing(6);
    grid->addWidget(caption("Label26", "English Name", this), 0, 0);
    grid->addWidget(m_englishName, 0, 1);
    grid->addWidget(m_asanaName, 0, 2);
    grid->addWidget(m_definition, 1, 0, 1, 2);
    grid->addWidget(caption("Label28", "Procedure", this), 2, 0, 1, 2);
    grid->addWidget(m_procedure, 3, 0, 1, 2);
    grid->addWidget(m_picture, 1, 2, 3, 1, Qt::AlignRight | Qt::AlignTop);

    auto *lower = new QGridLayout;
    lower->addWidget(caption("Label30", "Benefits", this), 0, 0);
    lower->addWidget(caption("Label32", "Contradictions", this), 0, 1);
    lower->addWidget(m_benefits, 1, 0);
    lower->addWidget(m_contradiction, 1, 1);
    grid->addLayout(lower, 4, 0, 1, 3);
    grid->addWidget(back, 5, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    // Spare height goes three parts to the procedure and two to the benefits row.
    grid->setRowStretch(3, 3);
    grid->setRowStretch(4, 2);
    hide();
}

// Every field is set from the catalogue, so nothing of the previous posture remains.
void AsanaDetailPanel::showAsana(AsanaId asana)
{
    const AsanaEntry &entry = asanaEntry(asana);
    m_picture->setPicture(asanaPicturePath(asana), asanaPictureName(asana));
    m_englishName->setText(QString::fromUtf8(entry.englishName));
    m_definition->setPlainText(shownText(entry.definition));
    m_procedure->setPlainText(shownText(entry.procedure));
    m_benefits->setPlainText(shownText(entry.benefits));
    m_contradiction->setPlainText(shownText(entry.contradiction));
    m_asanaName->setText(QString::fromUtf8(entry.displayName));
}

AsanaTab::AsanaTab(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fraSelectYoga"));
    paintWidget(this, Qt::black, Qt::white);
    // Tracking brings plain moves over the background to mouseMoveEvent, which clears underlines.
    setMouseTracking(true);

    const YogaIntroduction &about = yogaIntroduction();
    QLabel *meaning = aboutYoga("Label33", about.meaning, this);
    QLabel *discipline = aboutYoga("Label36", about.discipline, this);
    QLabel *roots = aboutYoga("Label35", about.roots, this);
    QLabel *practice = aboutYoga("Label34", about.practice, this);
    // The roots and practice texts flank the frames as fixed-width side columns.
    roots->setFixedWidth(200);
    practice->setFixedWidth(200);
    QLabel *prompt =
        makeLabel("Label37", QStringLiteral("Click on Asana to know its Procedure and Benefits"),
                  verdana(9.75, true), style::kYellow, this);
    prompt->setAlignment(Qt::AlignCenter);
    // Same reason as the fixed texts: moves over the prompt reach the tab and clear underlines.
    prompt->setMouseTracking(true);

    // Every frame lies in the same place; only the reading's sign shows.
    auto *frames = new QGridLayout;
    // Every frame goes in cell (0,0), and signNumber minus one picks its slot, so each slot is set
    // only if kAllSigns yields each of the twelve signs once.
    for (SunSign sign : kAllSigns) {
        auto *frame = new SignAsanaFrame(sign, this);
        connect(frame, &SignAsanaFrame::chosen, this,
                [this, frame](AsanaId asana) { openAsana(frame, asana); });
        frames->addWidget(frame, 0, 0, Qt::AlignHCenter | Qt::AlignTop);
        m_frames[std::size_t(signNumber(sign) - 1)] = frame;
    }
    // Minimums keep the middle area one size whichever frame is shown, or when none is.
    frames->setRowMinimumHeight(0, 290);
    frames->setColumnMinimumWidth(0, 340);

    auto *middle = new QVBoxLayout;
    middle->addWidget(prompt);
    middle->addLayout(frames, 1);

    auto *columns = new QHBoxLayout;
    columns->addWidget(roots);
    columns->addLayout(middle, 1);
    columns->addWidget(practice);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 10, 14, 10);
    layout->addWidget(meaning);
    layout->addWidget(discipline);
    layout->addLayout(columns, 1);

    // The details cover the whole tab when open; they are placed by hand, over the layout.
    m_detail = new AsanaDetailPanel(this);
    connect(m_detail, &AsanaDetailPanel::backRequested, this, &AsanaTab::backRequested);
    // The five texts the panel lies over are handed to hideWhileCovered along with it.
    hideWhileCovered(m_detail, {meaning, discipline, roots, practice, prompt});
}

QSize AsanaTab::sizeHint() const
{
    // The panel is not in the layout, so the hint ignores it.
    return layout()->sizeHint();
}

void AsanaTab::showSignFrame(SunSign sign)
{
    // Only shows; frames shown before stay visible, and signNumber must lie in 1 to 12.
    m_frames[std::size_t(signNumber(sign) - 1)]->show();
}

void AsanaTab::openAsana(SignAsanaFrame *from, AsanaId asana)
{
    // Geometry first, so the panel covers the current area even before any resize; raise then
    // lifts it above the frames and texts.
    m_detail->setGeometry(rect());
    m_detail->show();
    m_detail->raise();
    // The hidden frame's labels cannot take focus while covered; showList shows the frame again.
    from->hide();
    m_detail->showAsana(asana);
    // Focus moves to Back so the keyboard can return to the list.
    m_detail->backButton()->setFocus();
}

void AsanaTab::showList(SunSign sign)
{
    SignAsanaFrame *frame = m_frames[std::size_t(signNumber(sign) - 1)];
    frame->show();
    m_detail->hide();
    // firstLabel is null for a frame with no postures; the check skips focusing then.
    if (QWidget *first = frame->firstLabel())
        first->setFocus();
}

void AsanaTab::clearUnderlines()
{
    for (SignAsanaFrame *frame : m_frames)
        frame->clearUnderlines();
}

void AsanaTab::mouseMoveEvent(QMouseEvent *event)
{
    clearUnderlines();
    event->accept();
}

void AsanaTab::resizeEvent(QResizeEvent *event)
{
    // The base handler runs first; the panel then follows the new size even while hidden, so it
    // fits when next opened.
    QWidget::resizeEvent(event);
    m_detail->setGeometry(rect());
}

} // namespace orbelle::yoga
