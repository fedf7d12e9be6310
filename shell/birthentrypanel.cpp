/*
 * Builds an input panel from a tool's InputProfile: one line edit per name box and, when the
 * profile asks for them, day, month and year drop-downs. Unless the window places the widgets
 * itself, layOut puts them in a grid with captions in the tool's colour. input() turns the list
 * indices back into a day, a month and a year, and setEntries turns them the other way. Both
 * therefore depend on each list's order matching the numbers it stands for.
 */
#include "birthentrypanel.h"

#include "core/datecheck.h"
#include "core/savedreadingfile.h"
#include "fonts.h"
#include "nameboxfilter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace orbelle {

namespace {

// The list is not editable, so only listed entries can be chosen, and the first one starts
// selected.
QComboBox *dropDownList(const char *objectName, const QStringList &entries, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(objectName));
    list->setEditable(false);
    list->setFont(verdana(8.25, true));
    list->addItems(entries);
    list->setCurrentIndex(0);
    // A scrolling drop-down of about fifteen entries: the style's default
    // pop-up would stand the 151 years in one column as high as the screen.
    list->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    list->setMaxVisibleItems(15);
    return list;
}

QStringList numberTexts(int first, int last)
{
    QStringList texts;
    // The range is inclusive: numberTexts(1, 31) gives the 31 texts "1" to "31".
    texts.reserve(last - first + 1);
    for (int n = first; n <= last; ++n)
        texts << QString::number(n);
    return texts;
}

} // namespace

BirthEntryPanel::BirthEntryPanel(const InputProfile &profile, Platform &platform,
                                 const QColor &captionColour, const EntryCaptions &captions,
                                 QWidget *parent)
    : QWidget(parent), m_profile(profile), m_captionColour(captionColour)
{
    setObjectName(QStringLiteral("Picture1"));
    // Boxes are made in profile order; profile.nameBoxes must hold at least nameBoxCount entries.
    for (int i = 0; i < profile.nameBoxCount; ++i) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QLatin1String(profile.nameBoxes[std::size_t(i)].objectName));
        box->setFont(verdana(8.25, true));
        paintWidget(box, kBeige, Qt::black);
        box->setMaxLength(kNameMaxLength);
        // The filter is built only when the profile has a keystroke message, and the panel keeps
        // no pointer to it.
        if (profile.keystrokeMessage)
            new NameBoxFilter(box, platform, QString::fromUtf8(profile.keystrokeMessage));
        m_nameBoxes.push_back(box);
    }
    if (profile.hasDateLists) {
        m_day = dropDownList("cboDate", numberTexts(1, 31), this);
        m_month = dropDownList("cboMonth", monthNames(), this);
        // Index 0 of the year list is profile.firstYear; input() and setEntries both rely on this.
        m_year = dropDownList("cboYear", numberTexts(profile.firstYear, profile.lastYear), this);
    }
    // Without layOut the boxes and lists are children with no layout and no captions, left for the
    // window to place.
    if (captions.laidOut)
        layOut(captions);
}

void BirthEntryPanel::layOut(const EntryCaptions &captions)
{
    auto *grid = new QGridLayout(this);
    grid->setHorizontalSpacing(10);
    // The caption stands beside the first name box; several boxes are captioned by the tool.
    QLabel *nameCaption = caption("Label1", captions.name);
    // Needs at least one name box: front() on an empty vector is undefined behaviour.
    nameCaption->setBuddy(m_nameBoxes.front());
    grid->addWidget(nameCaption, 0, 0);
    for (std::size_t i = 0; i < m_nameBoxes.size(); ++i)
        grid->addWidget(m_nameBoxes[i], int(i), 1, 1, 3);

    if (!m_day)
        return;
    // The date rows go under the name rows: with two name boxes, row 2 holds the Date, Month and
    // Year captions, and row 3 holds Label2 and the three lists.
    const int row = int(m_nameBoxes.size());
    m_dateCaption = caption("Label2", captions.dateOfBirth);
    grid->addWidget(m_dateCaption, row + 1, 0);
    grid->addWidget(caption("Label5", "Date"), row, 1);
    grid->addWidget(caption("Label7", "Month"), row, 2);
    grid->addWidget(caption("Label6", "Year"), row, 3);
    grid->addWidget(m_day, row + 1, 1);
    grid->addWidget(m_month, row + 1, 2);
    grid->addWidget(m_year, row + 1, 3);
    // Only the month column takes extra width.
    grid->setColumnStretch(2, 1);
}

QLabel *BirthEntryPanel::caption(const char *objectName, const char *text)
{
    auto *label = new QLabel(QLatin1String(text), this);
    label->setObjectName(QLatin1String(objectName));
    label->setTextFormat(Qt::PlainText);
    label->setFont(verdana(8.25, true));
    // Each tool's caption colour goes in through the palette's WindowText role.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, m_captionColour);
    label->setPalette(palette);
    return label;
}

BirthInput BirthEntryPanel::input() const
{
    BirthInput input;
    for (const QLineEdit *box : m_nameBoxes)
        input.names << box->text();
    if (m_day) {
        // Indices are zero-based, so day index 0 is day 1 and month index 0 is month 1; with
        // firstYear 1900, year index 85 reads as 1985.
        input.day = m_day->currentIndex() + 1;
        input.month = m_month->currentIndex() + 1;
        input.year = m_profile.firstYear + m_year->currentIndex();
    }
    return input;
}

void BirthEntryPanel::setEntries(const SavedReading &reading)
{
    // Only the first name box is filled; any other name box keeps its text.
    nameBox()->setText(reading.name);
    if (!m_day)
        return;
    // This reverses input(): day 15 selects index 14, and year 1985 with firstYear 1900 selects
    // index 85; no range check is made here.
    m_day->setCurrentIndex(reading.day - 1);
    m_month->setCurrentIndex(reading.month - 1);
    m_year->setCurrentIndex(reading.year - m_profile.firstYear);
}

} // namespace orbelle
