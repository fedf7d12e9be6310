/*
 * Builds the two Health reading tabs, diet and fitness, from a names table so the same widgets can
 * carry another window's object names and arrangement. Each constructor creates its labels and
 * boxes and keeps pointers to the ones that take text; showReading fills those from a
 * HealthReading, so it needs the constructor to have run and can be called again for each new
 * reading. The fitness panel pairs each rating label with a pointer to a FitnessProfile member
 * found by the label's name, so the table sets where a rating stands while the value shown follows
 * the label.
 */
#include "healthpanels.h"

#include "shell/controls.h"
#include "shell/fonts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace orbelle::health {

namespace {

// Peach for captions and frame titles, yellow for short values, orange for longer values.
const QColor kPeach(0xFF, 0xCC, 0x99);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kOrange(0xFF, 0x99, 0x00);

// Caption labels all share one Verdana style and the peach colour; the text arrives as UTF-8.
QLabel *caption(const char *objectName, const char *text, QWidget *parent)
{
    return makeLabel(objectName, QString::fromUtf8(text), verdana(8.25, true, true), kPeach,
                     parent);
}

// Value labels start empty and wrap, so a long value grows downward instead of widening the panel.
QLabel *value(const char *objectName, const QColor &colour, QWidget *parent)
{
    QLabel *label = makeLabel(objectName, QString(), verdana(8.25, true), colour, parent);
    label->setWordWrap(true);
    return label;
}

// Every reading box starts 72 px high; the diet texts side by side take 170 and the element
// descriptions 50.
QPlainTextEdit *box(const char *objectName, QWidget *parent)
{
    QPlainTextEdit *edit = makeReadingBox(objectName, parent);
    edit->setFixedHeight(72);
    return edit;
}

// Every reading string is a UTF-8 char pointer, so all of them pass through here.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Each rating label and the value it shows.
struct RatingField {
    const char *labelName;
    const char *FitnessProfile::*value;
};
// These names must match the ratingOrder names exactly, including the lowercase "lblvariety".
constexpr RatingField kRatingFields[] = {
    {"lblAthletic", &FitnessProfile::athletic},       {"lblEndurance", &FitnessProfile::endurance},
    {"lblFlexibility", &FitnessProfile::flexibility}, {"lblFocus", &FitnessProfile::focus},
    {"lblMotivated", &FitnessProfile::motivation},    {"lblRoutine", &FitnessProfile::routine},
    {"lblTeamWork", &FitnessProfile::teamWork},       {"lblvariety", &FitnessProfile::variety},
};

// A linear search by qstrcmp; a name not in the table asserts in debug builds and otherwise falls
// back to bodyPart, so that label would show the body part.
const char *FitnessProfile::*ratingValue(const char *labelName)
{
    for (const RatingField &field : kRatingFields) {
        if (qstrcmp(field.labelName, labelName) == 0)
            return field.value;
    }
    Q_ASSERT_X(false, "ratingValue", "a rating label that shows no rating");
    return &FitnessProfile::bodyPart;
}

// The frame of a captioned section and the layout its content goes into.
struct Section {
    QWidget *frame;
    QBoxLayout *content;
};

// With no caption label the result is a titled group box whose vertical layout takes the content.
// With one, a row widget holds a 150 px caption frame on the left and the row's horizontal layout
// is returned, so content added later sits to the right of the caption. Health's names give no
// caption labels, so Health always gets the group box.
Section captionedSection(const CaptionNames &names, const char *title, QWidget *parent)
{
    if (!names.captionLabel) {
        QGroupBox *frame = makeFrame(names.frame, QString::fromUtf8(title), kPeach, parent);
        return {frame, new QVBoxLayout(frame)};
    }
    auto *row = new QWidget(parent);
    auto *captionFrame = new QFrame(row);
    captionFrame->setObjectName(QLatin1String(names.frame));
    captionFrame->setFrameShape(QFrame::StyledPanel);
    auto *captionLayout = new QVBoxLayout(captionFrame);
    QLabel *label = caption(names.captionLabel, title, captionFrame);
    label->setWordWrap(true);
    captionLayout->addWidget(label);
    captionLayout->addStretch();
    captionFrame->setFixedWidth(150);
    auto *layout = new QHBoxLayout(row);
    // Zero margins keep the captioned row flush with the other sections.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(captionFrame);
    return {row, layout};
}

} // namespace

// Built once on first call; the panel and item caption names are empty, both element frames are
// titled, and dietTextsSideBySide keeps its false default, giving the stacked layout.
const DietPanelNames &healthDietNames()
{
    static const DietPanelNames names{
        "", "Label2", {"fraExcess", nullptr}, {"fraLow", nullptr}, {"", "", ""}, {"", "", ""},
    };
    return names;
}

// With two columns the eight ratings fill four rows: index i goes to row i/2, column i%2, so
// lblFocus at index 3 lands in row 1, column 1.
const FitnessPanelNames &healthFitnessNames()
{
    static const FitnessPanelNames names{
        "",
        {"fraFitness", nullptr},
        "",
        {"fraAdvice", nullptr},
        2,
        {"lblAthletic", "lblEndurance", "lblFlexibility", "lblFocus", "lblMotivated", "lblRoutine",
         "lblTeamWork", "lblvariety"},
    };
    return names;
}

HealthDietPanel::HealthDietPanel(const DietPanelNames &names, QWidget *parent) : QWidget(parent)
{
    setObjectName(QLatin1String(names.panel));
    paintWidget(this, Qt::black, Qt::white);

    auto *identity = new QGridLayout;
    identity->setVerticalSpacing(6);
    identity->addWidget(caption("Label1", "Your Sun Sign", this), 0, 0);
    // The label reads "SunSign" until showReading replaces it.
    m_sign = value("lblSunSignYourSunSign", kYellow, this);
    m_sign->setText(QStringLiteral("SunSign"));
    identity->addWidget(m_sign, 0, 1);
    identity->addWidget(caption(names.bodyPartCaption, "Body Part Ruled By Sun Sign", this), 1, 0);
    m_bodyPart = value("lblBodyPartBySunSign", kYellow, this);
    identity->addWidget(m_bodyPart, 1, 1);
    // This order is the order of m_dietTexts and of the texts showReading writes: problems,
    // required, avoid, advice.
    const struct {
        const char *captionName, *caption, *box;
    } boxes[] = {
        {"Label3", "Health Problems", "txtHealthProblems"},
        {"Label4", "Required Diet", "txtRequiredDiet"},
        {"Label5", "Diet to Avoid", "txtDiettoAvoid"},
        {"Label6", "Diet Advice", "txtDietAdvice"},
    };
    const bool sideBySide = names.dietTextsSideBySide;
    auto *dietTexts = new QGridLayout;
    dietTexts->setVerticalSpacing(6);
    int row = 0;
    int column = 0;
    std::size_t index = 0;
    for (const auto &b : boxes) {
        QPlainTextEdit *edit = box(b.box, this);
        m_dietTexts[index++] = edit;
        // Side by side, captions fill row 0 and boxes row 1, one column per text; stacked, caption
        // and box alternate down column 0, rows 0 to 7.
        if (sideBySide) {
            edit->setFixedHeight(170);
            dietTexts->addWidget(caption(b.captionName, b.caption, this), 0, column);
            dietTexts->addWidget(edit, 1, column++);
        } else {
            dietTexts->addWidget(caption(b.captionName, b.caption, this), row++, 0);
            dietTexts->addWidget(edit, row++, 0);
        }
    }

    auto *constitution = new QVBoxLayout;
    auto *type = new QHBoxLayout;
    type->addWidget(caption("Label7", "Constitution Type", this));
    m_constitutionType = value("lblConstitutionType", kYellow, this);
    type->addWidget(m_constitutionType, 1);
    constitution->addLayout(type);
    m_constitutionDescription = value("lblConstitutionTypeDesc", kOrange, this);
    // Room for the longest description: three lines beside the texts, four below.
    m_constitutionDescription->setMinimumHeight(
        m_constitutionDescription->fontMetrics().lineSpacing() * (sideBySide ? 3 : 4));
    m_constitutionDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    constitution->addWidget(m_constitutionDescription);

    // The references let the loop below write straight into m_excess and m_low and read the
    // caller's names without copying.
    const struct {
        const CaptionNames &frame;
        const char *title, *element, *desc, *take, *avoid, *remedy;
        const std::array<const char *, 3> &itemCaptions;
        ElementPanel &panel;
    } panels[] = {
        {names.excess, "Excess", "lblConstitutionTypeExcess", "txtConstitutionTypeExcessDesc",
         "lblExcessItemToBeTaken", "lblExcessItemToAvoid", "lblExcessRemedy",
         names.excessItemCaptions, m_excess},
        {names.low, "Low", "lblConstitutionTypeLow", "txtConstitutionTypeLowDesc",
         "lblLowItemToBeTaken", "lblLowItemToAvoid", "lblLowRemedy", names.lowItemCaptions, m_low},
    };
    auto *frames = sideBySide ? static_cast<QBoxLayout *>(new QHBoxLayout)
                              : static_cast<QBoxLayout *>(new QVBoxLayout);
    for (const auto &p : panels) {
        // Yoga names a caption label of its own beside the element; Health titles the frame.
        const char *captionName = p.frame.captionLabel;
        QGroupBox *frame = makeFrame(
            p.frame.frame, captionName ? QString() : QString::fromLatin1(p.title), kPeach, this);
        auto *grid = new QGridLayout(frame);
        // Halves the grid's top and bottom margins; integer division rounds an odd margin down, so
        // 11 becomes 5.
        const QMargins margins = grid->contentsMargins();
        grid->setContentsMargins(margins.left(), margins.top() / 2, margins.right(),
                                 margins.bottom() / 2);
        grid->setVerticalSpacing(2);
        // With a caption label the caption takes column 0 and the element column 1; without one
        // the element starts at column 0 and spans both columns through 2 - elementColumn.
        const int elementColumn = captionName ? 1 : 0;
        if (captionName)
            grid->addWidget(caption(captionName, p.title, frame), 0, 0);
        p.panel.element = value(p.element, kYellow, frame);
        grid->addWidget(p.panel.element, 0, elementColumn, 1, 2 - elementColumn);
        p.panel.description = box(p.desc, frame);
        p.panel.description->setFixedHeight(50);
        grid->addWidget(p.panel.description, 1, 0, 1, 2);
        const std::pair<const char *, const char *> items[] = {
            {"Items to be taken", p.take}, {"Items to Avoid", p.avoid}, {"Remedy", p.remedy}};
        // The three items take rows 2 to 4 under the description, caption in column 0, value in
        // column 1.
        int itemRow = 2;
        for (std::size_t i = 0; i < std::size(items); ++i) {
            QLabel *c = caption(p.itemCaptions[i], items[i].first, frame);
            c->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            grid->addWidget(c, itemRow, 0);
            QLabel *item = value(items[i].second, kOrange, frame);
            // The longest lists take two lines.
            item->setMinimumHeight(item->fontMetrics().lineSpacing() * 2);
            item->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            grid->addWidget(item, itemRow++, 1);
            // Stored in taken, avoid, remedy order, the order fill writes them in showReading.
            p.panel.items[i] = item;
        }
        // Only the value column stretches, so captions keep their natural width.
        grid->setColumnStretch(1, 1);
        // Side by side, the two frames share the width equally and keep to the top when their
        // heights differ.
        if (sideBySide)
            frames->addWidget(frame, 1, Qt::AlignTop);
        else
            frames->addWidget(frame);
    }

    // Side by side, everything stacks in one column; otherwise two equal columns with a 12 px gap,
    // the sign and diet texts on the left and the constitution and element frames on the right.
    if (sideBySide) {
        identity->setColumnStretch(1, 1); // the values beside their captions
        auto *layout = new QVBoxLayout(this);
        layout->addLayout(identity);
        layout->addLayout(dietTexts);
        layout->addLayout(constitution);
        layout->addLayout(frames);
        layout->addStretch();
        return;
    }
    auto *left = new QVBoxLayout;
    left->addLayout(identity);
    left->addLayout(dietTexts);
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addLayout(constitution);
    right->addLayout(frames);
    right->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addSpacing(12);
    layout->addLayout(right, 1);
}

void HealthDietPanel::showReading(const HealthReading &reading)
{
    m_sign->setText(signName(reading.sign));
    // The body part comes from the fitness profile, not the diet profile.
    m_bodyPart->setText(text(reading.fitness.bodyPart));
    const DietProfile &d = reading.diet;
    // Must stay in the order the boxes were built so each text lands in its own box.
    const char *const dietTexts[] = {d.healthProblems, d.requiredDiet, d.dietToAvoid, d.dietAdvice};
    for (std::size_t i = 0; i < m_dietTexts.size(); ++i)
        m_dietTexts[i]->setPlainText(text(dietTexts[i]));

    const QString element = elementName(reading.element);
    m_constitutionType->setText(element);
    const ElementConstitution &c = reading.constitution;
    m_constitutionDescription->setText(text(c.description));
    // The element name fills the constitution type and the element label of both frames.
    const auto fill = [&element](ElementPanel &panel, const char *description,
                                 std::array<const char *, 3> items) {
        panel.element->setText(element);
        panel.description->setPlainText(text(description));
        for (std::size_t i = 0; i < items.size(); ++i)
            panel.items[i]->setText(text(items[i]));
    };
    fill(m_excess, c.excessDescription,
         {c.excessItemsToTake, c.excessItemsToAvoid, c.excessRemedy});
    fill(m_low, c.lowDescription, {c.lowItemsToTake, c.lowItemsToAvoid, c.lowRemedy});
}

HealthFitnessPanel::HealthFitnessPanel(const FitnessPanelNames &names, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QLatin1String(names.panel));
    paintWidget(this, Qt::black, Qt::white);

    const Section characteristics =
        captionedSection(names.characteristics, "Fitness Characteristics", this);
    // The ratings frame draws its own panel only in the captioned form; in a titled group box the
    // box already frames it.
    auto *ratingsFrame = new QFrame(characteristics.frame);
    ratingsFrame->setObjectName(QLatin1String(names.ratingsFrame));
    if (names.characteristics.captionLabel)
        ratingsFrame->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(ratingsFrame);
    int i = 0;
    for (const char *name : names.ratingOrder) {
        QLabel *rating = value(name, kYellow, ratingsFrame);
        rating->setFont(verdana(10, true));
        grid->addWidget(rating, i / names.ratingColumns, i % names.ratingColumns);
        // The member pointer is looked up once here by label name, so showReading needs no lookup.
        m_ratings.push_back({rating, ratingValue(name)});
        ++i;
    }
    characteristics.content->addWidget(ratingsFrame, 1);

    const Section advice = captionedSection(names.advice, "Fitness Advice", this);
    // This box keeps the name txtSunSignDesc whatever names the caller passes.
    m_advice = makeReadingBox("txtSunSignDesc", advice.frame);
    advice.content->addWidget(m_advice, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(characteristics.frame);
    // Only the advice section stretches, so extra height goes to the advice text.
    layout->addWidget(advice.frame, 1);
}

void HealthFitnessPanel::showReading(const HealthReading &reading)
{
    // Each label shows the FitnessProfile member its own name selected in the constructor.
    for (const Rating &rating : m_ratings)
        rating.label->setText(text(reading.fitness.*rating.value));
    m_advice->setPlainText(text(reading.diet.fitnessAdvice));
}

} // namespace orbelle::health
