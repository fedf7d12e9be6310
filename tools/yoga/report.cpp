/*
 * Builds the Zodiac Yoga report as a list of coloured, sized text runs from a YogaReading and the
 * person's birth data. yogaReport writes a header with the site address, name and birth date, then
 * the sign section, the health section and one section for each recommended asana, and ends with
 * the site address again. Every run goes through one YogaReportBuilder, whose point size starts at
 * the header size and changes only when a section heading is added. Stored texts are converted
 * from UTF-8, and multi-point asana texts have their CR LF joins turned into line feeds.
 */
#include "report.h"

namespace orbelle::yoga {

namespace {

using namespace reportcolour;

const QColor kGreen{0x00, 0x80, 0x00}; // section headings
const QColor kNavy{0x00, 0x00, 0x80};  // yoga captions
const QColor kRed{0xFF, 0x00, 0x00};   // asana headings

// The header keeps the box's own size; each section heading switches to 11 points.
constexpr qreal kHeaderPoints = 9.75;
constexpr qreal kSectionPoints = 11;

const QString kBreak = QStringLiteral("\n");
const QString kBlankLine = QStringLiteral("\n\n");

// Appends runs at the current size, which a section heading changes for good.
class YogaReportBuilder
{
public:
    void add(const QString &text, bool bold, const QColor &colour)
    {
        // Each run records the builder's size at the moment it is added, so its size depends on
        // whether a section heading came before it.
        m_runs.append(ReportRun{text, bold, colour, m_points});
    }
    void caption(const QString &text) { add(text, true, kBlack); }
    // A value always ends with a blank line, which separates it from the next caption.
    void value(const QString &text) { add(text + kBlankLine, false, kPurple); }
    void entry(const QString &caption, const QString &value)
    {
        this->caption(caption);
        this->value(value);
    }
    void section(const QString &heading)
    {
        // Set before the heading is added, so the heading itself already uses the section size;
        // nothing resets it to the header size afterwards.
        m_points = kSectionPoints;
        add(heading + kBlankLine, true, kGreen);
    }
    Report take() { return std::move(m_runs); }

private:
    Report m_runs;
    qreal m_points = kHeaderPoints;
};

// Converts with no line-ending change, unlike shownText; used for one-paragraph texts.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

void constitutionPanel(YogaReportBuilder &report, const QString &level, const QString &element,
                       const char *description, const char *toTake, const char *toAvoid,
                       const char *remedy)
{
    // The panel heading joins the level, the element name and " :-" on a line of its own.
    report.add(level + element + QStringLiteral(" :-") + kBreak, true, kTeal);
    report.value(text(description));
    // The three item captions share one layout: a bold olive caption, then its text in the value
    // style.
    const std::pair<const char *, const char *> items[] = {
        {"Items to be taken :- ", toTake}, {"Items to Avoid :- ", toAvoid}, {"Remedy :- ", remedy}};
    for (const auto &[caption, value] : items) {
        report.add(text(caption), true, kOlive);
        report.value(text(value));
    }
}

void signSection(YogaReportBuilder &report, const YogaReading &reading)
{
    const SignProfile &p = reading.profile;
    report.section(QStringLiteral("Sun Sign Characteristics"));
    report.entry(QStringLiteral("Your Sun Sign :-"), signName(reading.sign));
    report.entry(QStringLiteral("Element :-"), text(p.element));
    report.entry(QStringLiteral("Lucky Number :-"), text(p.luckyNumber));
    report.entry(QStringLiteral("Lucky Color :-"), text(p.luckyColour));
    report.entry(QStringLiteral("Lucky Day :-"), text(p.luckyDay));
    report.entry(QStringLiteral("Compatibility :-"), text(p.compatibility));
    report.entry(QStringLiteral("Birth Stone :-"), text(p.birthstone));
    report.entry(QStringLiteral("Quality :-"), text(p.quality));
    report.entry(QStringLiteral("Famous Personalities born under this sign :-"),
                 reading.famousPersonalities);
    report.entry(QStringLiteral("Positive Traits :-"), reading.positiveTraits);
    report.entry(QStringLiteral("Negative Traits :-"), reading.negativeTraits);
}

void healthSection(YogaReportBuilder &report, const health::HealthReading &health)
{
    const health::FitnessProfile &fitness = health.fitness;
    const health::DietProfile &diet = health.diet;
    const health::ElementConstitution &constitution = health.constitution;
    // Computed once because it appears in the constitution line and in both panel headings.
    const QString element = elementName(health.element);

    report.section(QStringLiteral("Health Ailments"));
    report.entry(QStringLiteral("Your Sun Sign :- "), signName(health.sign));
    report.entry(QStringLiteral("Body Part Ruled By Sun Sign :- "), text(fitness.bodyPart));
    report.entry(QStringLiteral("Health Problems :- "), text(diet.healthProblems));
    report.entry(QStringLiteral("Required Diet :- "), text(diet.requiredDiet));
    report.entry(QStringLiteral("Diet to Avoid :- "), text(diet.dietToAvoid));
    report.entry(QStringLiteral("Diet Advice :- "), text(diet.dietAdvice));

    report.caption(QStringLiteral("Constitution Type :- "));
    // Only one break follows the element, so the description value starts on the very next line.
    report.add(element + kBreak, false, kPurple);
    report.value(text(constitution.description));
    constitutionPanel(report, QStringLiteral("Excess "), element, constitution.excessDescription,
                      constitution.excessItemsToTake, constitution.excessItemsToAvoid,
                      constitution.excessRemedy);
    constitutionPanel(report, QStringLiteral("Low "), element, constitution.lowDescription,
                      constitution.lowItemsToTake, constitution.lowItemsToAvoid,
                      constitution.lowRemedy);

    // The report lists the ratings in its own order, not the reading window's.
    report.caption(QStringLiteral("Characteristics :- ") + kBreak);
    // Each rating is already a full line of text. All eight go into one blue run, one per line,
    // and an extra break adds a blank line before the next caption.
    const char *ratings[] = {fitness.athletic,    fitness.motivation, fitness.endurance,
                             fitness.flexibility, fitness.routine,    fitness.teamWork,
                             fitness.focus,       fitness.variety};
    QString ratingLines;
    for (const char *rating : ratings)
        ratingLines += text(rating) + kBreak;
    report.add(ratingLines + kBreak, false, kBlue);

    report.entry(QStringLiteral("More About Your Sun Sign :- "), text(diet.fitnessAdvice));
}

// Each section comes from the catalogue, never from what the detail panel last showed.
void asanaSection(YogaReportBuilder &report, AsanaId id, SunSign sign)
{
    const AsanaEntry &asana = asanaEntry(id);
    // The heading comes from asanaHeading(id, sign), not from the entry's reportHeading, because
    // the spelling can depend on the sign.
    report.add(asanaHeading(id, sign) + kBlankLine, true, kRed);
    report.add(QStringLiteral("English Name :-"), true, kNavy);
    report.value(text(asana.englishName));
    // The definition has no caption of its own and follows the English name directly.
    report.value(shownText(asana.definition));
    const std::pair<const char *, const char *> parts[] = {
        {"Procedure :-", asana.procedure},
        {"Benefits :-", asana.benefits},
        {"Contradiction :-", asana.contradiction},
    };
    for (const auto &[caption, value] : parts) {
        // Each caption ends with a break, so its text starts on the line below.
        report.add(text(caption) + kBreak, true, kNavy);
        report.value(shownText(value));
    }
}

} // namespace

// Converts a stored UTF-8 text and turns each CR LF into one line feed, so "1. a\r\n2. b" becomes
// two lines, "1. a" and "2. b".
QString shownText(const char *utf8)
{
    QString shown = QString::fromUtf8(utf8);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}

Report yogaReport(const YogaReading &reading, const BirthData &person, const QString &siteAddress)
{
    YogaReportBuilder report;
    report.add(QStringLiteral("Report Generated By ") + siteAddress + kBlankLine, false, kBlack);
    report.entry(QStringLiteral("Name :- "), person.name);
    // Written as month/day/year: monthName "March", day 5 and year 1990 give "March/5/1990".
    report.entry(QStringLiteral("Date Of Birth :- "),
                 QStringLiteral("%1/%2/%3").arg(person.monthName).arg(person.day).arg(person.year));

    // The name and date above stay at the header size because the first section() call, made
    // inside signSection, is what switches the size.
    signSection(report, reading);
    healthSection(report, reading.health);

    report.section(QStringLiteral("Yoga Asanas :-"));
    report.add(QStringLiteral("Recommended yoga Asanas For ") + signName(reading.sign) + kBlankLine,
               true, kNavy);
    // Asanas are written in the order the reading holds them, which is the order recommendedAsanas
    // returned.
    for (AsanaId id : reading.asanas)
        asanaSection(report, id, reading.sign);

    // The closing address ends with a single break, not a blank line, and is purple where the
    // opening one is black.
    report.add(QStringLiteral("Report Generated By ") + siteAddress + kBreak, false, kPurple);
    return report.take();
}

} // namespace orbelle::yoga
