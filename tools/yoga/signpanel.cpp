/*
 * Builds the "Sun Sign Characteristics" page: a two-column grid of captions and value labels
 * driven by the kRows table, the sign's picture beside it, and two text boxes for the positive and
 * negative traits. The constructor walks kRows once. For each row it creates a caption and an
 * empty value label and pushes the value label into m_values in table order. showReading later
 * fills those labels by index, calling the same row's value function, so m_values and kRows must
 * stay in step. The constructor must run before showReading can be used.
 */
#include "signpanel.h"

#include "shell/controls.h"
#include "shell/fonts.h"
#include "shell/linklabel.h"
#include "shell/picturebox.h"
#include "shell/siteaddresses.h"
#include "yogastyle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace orbelle::yoga {

namespace {

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// One line of the profile: its caption, its value label and what it shows.
struct ProfileRow {
    const char *captionName;
    const char *caption;
    const char *valueName;
    // Turns a reading into the text for the row's value label; each entry in kRows supplies a
    // lambda with no captures, which converts to this plain function pointer.
    QString (*value)(const YogaReading &reading);
};

// The order here is the on-screen order, top to bottom, and also the index showReading uses into
// m_values; inserting or moving a row shifts which entry kLuckyColourRow points at.
const ProfileRow kRows[] = {
    {"Label18", "Your Sun Sign", "lblSunSign",
     [](const YogaReading &r) { return signName(r.sign); }},
    {"Label24", "Element", "lblSunSignElement",
     [](const YogaReading &r) { return utf8(r.profile.element); }},
    {"Label23", "Lucky Number", "lblSunSignNumber",
     [](const YogaReading &r) { return utf8(r.profile.luckyNumber); }},
    {"Label19", "Lucky Color", "lblSunSignColor",
     [](const YogaReading &r) { return utf8(r.profile.luckyColour); }},
    {"Label21", "Lucky Day", "lblSunSignDay",
     [](const YogaReading &r) { return utf8(r.profile.luckyDay); }},
    {"Label20", "Compatibility", "lblSunSignCompatibility",
     [](const YogaReading &r) { return utf8(r.profile.compatibility); }},
    {"Label27", "Birthstone", "lblSunSignBirthStone",
     [](const YogaReading &r) { return utf8(r.profile.birthstone); }},
    {"Label29", "Quality", "lblSunSignQuality",
     [](const YogaReading &r) { return utf8(r.profile.quality); }},
    {"Label31", "Famous Personalities born under this sign", "lblSunSignFamousPersonBorn",
     [](const YogaReading &r) { return r.famousPersonalities; }},
};
// Index of the Lucky Color entry in kRows, the fourth counting from zero; it must follow any row
// inserted above it.
constexpr int kLuckyColourRow = 3;

// Captions share one font and colour and align top-left, so a long caption such as the famous
// personalities one lines up with the first line of its wrapped value.
QLabel *caption(const char *objectName, const char *text, QWidget *parent)
{
    QLabel *label = makeLabel(objectName, QString::fromUtf8(text), verdana(8.25, true, true),
                              style::kPeach, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

SignPanel::SignPanel(Platform &platform, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Frame7"));
    paintWidget(this, Qt::black, Qt::white);

    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(8);
    grid->setHorizontalSpacing(16);
    int row = 0;
    // row is both the position in kRows and the grid row; it is compared with kLuckyColourRow
    // before the value's addWidget increments it.
    for (const ProfileRow &r : kRows) {
        QLabel *c = caption(r.captionName, r.caption, this);
        c->setWordWrap(true);
        grid->addWidget(c, row, 0);
        // An old advertising habit of this window: the Lucky Color caption
        // opens the co-branding page.
        if (row == kLuckyColourRow) {
            openOnClick(c, sitePageUrl(SitePage::CoBranding), platform);
            c->setCursor(Qt::PointingHandCursor);
        }
        QLabel *value =
            makeLabel(r.valueName, QString(), verdana(9.75, true), style::kYellow, this);
        value->setWordWrap(true);
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The increment comes after the value is placed, so an entry's caption and value share one
        // grid row.
        grid->addWidget(value, row++, 1);
        m_values.push_back(value);
    }
    // The caption column keeps at least 200 pixels while the value column takes all spare width,
    // so long values wrap instead of squeezing the captions.
    grid->setColumnMinimumWidth(0, 200);
    grid->setColumnStretch(1, 1);

    auto *picture = new PictureBox("picSunSign", this);
    picture->setFixedSize(180, 180);
    m_picture = picture;

    auto *top = new QHBoxLayout;
    top->addLayout(grid, 1);
    top->addSpacing(12);
    // Aligned to the top, so the picture does not centre against the grid's full height.
    top->addWidget(picture, 0, Qt::AlignTop);

    auto *traits = new QGridLayout;
    traits->addWidget(caption("Label22", "Positive Traits", this), 0, 0);
    traits->addWidget(caption("Label25", "Negative Traits", this), 0, 1);
    m_positiveTraits = makeReadingBox("txtSunSignPositiveTraits", this);
    m_negativeTraits = makeReadingBox("txtSunSignNegativeTraits", this);
    traits->addWidget(m_positiveTraits, 1, 0);
    traits->addWidget(m_negativeTraits, 1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addLayout(top);
    layout->addSpacing(8);
    // The traits grid gets stretch 1, so the two text boxes absorb any spare height below the
    // profile.
    layout->addLayout(traits, 1);
}

QSize SignPanel::sizeHint() const
{
    return layout()->sizeHint();
}

void SignPanel::showReading(const YogaReading &reading)
{
    // i indexes both m_values and kRows; the constructor added exactly one label per kRows entry,
    // so the two stay in range together.
    for (std::size_t i = 0; i < m_values.size(); ++i)
        m_values[i]->setText(kRows[i].value(reading));
    m_positiveTraits->setPlainText(reading.positiveTraits);
    m_negativeTraits->setPlainText(reading.negativeTraits);
    m_picture->setPicture(signPicturePath(signNumber(reading.sign)), signName(reading.sign));
}

} // namespace orbelle::yoga
