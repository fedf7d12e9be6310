#include "signpanel.h"

#include "shell/controls.h"
#include "shell/fonts.h"
#include "shell/linklabel.h"
#include "shell/picturebox.h"
#include "shell/siteaddresses.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace orbelle::yoga {

namespace {

const QColor kPeach(0xFF, 0xCC, 0x99);
const QColor kYellow(0xFF, 0xFF, 0x00);

struct ProfileRow {
    const char *captionName;
    const char *caption;
    const char *valueName;
};

constexpr ProfileRow kRows[] = {
    {"Label18", "Your Sun Sign", "lblSunSign"},
    {"Label24", "Element", "lblSunSignElement"},
    {"Label23", "Lucky Number", "lblSunSignNumber"},
    {"Label19", "Lucky Color", "lblSunSignColor"},
    {"Label21", "Lucky Day", "lblSunSignDay"},
    {"Label20", "Compatibility", "lblSunSignCompatibility"},
    {"Label27", "Birthstone", "lblSunSignBirthStone"},
    {"Label29", "Quality", "lblSunSignQuality"},
    {"Label31", "Famous Personalities born under this sign", "lblSunSignFamousPersonBorn"},
};

QLabel *caption(const char *objectName, const char *text, QWidget *parent)
{
    QLabel *label =
        makeLabel(objectName, QString::fromUtf8(text), verdana(8.25, true, true), kPeach, parent);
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
    for (const ProfileRow &r : kRows) {
        QLabel *c = caption(r.captionName, r.caption, this);
        c->setWordWrap(true);
        grid->addWidget(c, row, 0);
        QLabel *value = makeLabel(r.valueName, QString(), verdana(9.75, true), kYellow, this);
        value->setWordWrap(true);
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(value, row++, 1);
    }
    grid->setColumnMinimumWidth(0, 200);
    grid->setColumnStretch(1, 1);

    // An old advertising habit of this window: the Lucky Color caption opens the co-branding page.
    QLabel *luckyColour = findChild<QLabel *>(QStringLiteral("Label19"));
    openOnClick(luckyColour, sitePageUrl(SitePage::CoBranding), platform);
    luckyColour->setCursor(Qt::PointingHandCursor);

    auto *picture = new PictureBox("picSunSign", this);
    picture->setFixedSize(180, 180);

    auto *top = new QHBoxLayout;
    top->addLayout(grid, 1);
    top->addSpacing(12);
    top->addWidget(picture, 0, Qt::AlignTop);

    auto *traits = new QGridLayout;
    traits->addWidget(caption("Label22", "Positive Traits", this), 0, 0);
    traits->addWidget(caption("Label25", "Negative Traits", this), 0, 1);
    traits->addWidget(makeReadingBox("txtSunSignPositiveTraits", this), 1, 0);
    traits->addWidget(makeReadingBox("txtSunSignNegativeTraits", this), 1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(traits, 1);
}

void SignPanel::showReading(const YogaReading &reading)
{
    const SignProfile &p = reading.profile;
    const auto set = [this](const char *name, const QString &value) {
        findChild<QLabel *>(QLatin1String(name))->setText(value);
    };
    set("lblSunSign", signName(reading.sign));
    set("lblSunSignElement", QString::fromUtf8(p.element));
    set("lblSunSignNumber", QString::fromUtf8(p.luckyNumber));
    set("lblSunSignColor", QString::fromUtf8(p.luckyColour));
    set("lblSunSignDay", QString::fromUtf8(p.luckyDay));
    set("lblSunSignCompatibility", QString::fromUtf8(p.compatibility));
    set("lblSunSignBirthStone", QString::fromUtf8(p.birthstone));
    set("lblSunSignQuality", QString::fromUtf8(p.quality));
    set("lblSunSignFamousPersonBorn", reading.famousPersonalities);
    findChild<QPlainTextEdit *>(QStringLiteral("txtSunSignPositiveTraits"))
        ->setPlainText(reading.positiveTraits);
    findChild<QPlainTextEdit *>(QStringLiteral("txtSunSignNegativeTraits"))
        ->setPlainText(reading.negativeTraits);
    findChild<PictureBox *>(QStringLiteral("picSunSign"))
        ->setPicture(signPicturePath(signNumber(reading.sign)), signName(reading.sign));
}

} // namespace orbelle::yoga
