/*
 * Builds the Health report as a sequence of text runs, each bold or plain and in its own colour,
 * appended to a ReportBuilder. healthReport first writes a generated-by line, then the person's
 * name and birth date, the sun sign and the diet entries. It continues with the constitution, an
 * excess panel and a low panel for the element, the eight fitness ratings and a closing advice
 * entry, and it ends with the generated-by line again.
 */
#include "report.h"

namespace orbelle::health {

namespace {

using namespace reportcolour;

const QString kBreak = QStringLiteral("\n");
const QString kBlankLine = QStringLiteral("\n\n");

// Every content string arrives as a UTF-8 C string, so each one passes through this decode before
// it is added.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A bold black caption and its purple value, then a blank line.
void entry(ReportBuilder &report, const QString &caption, const QString &value)
{
    // add returns the builder, which lets the caption and its value be chained in one statement.
    report.add(caption, true, kBlack).add(value + kBlankLine, false, kPurple);
}

void panel(ReportBuilder &report, const QString &level, const QString &element,
           const char *description, const char *toTake, const char *toAvoid, const char *remedy)
{
    // The heading joins level and element directly, so level carries its own trailing space: a
    // level of "Low " with element name E gives "Low E :-".
    report.add(level + element + QStringLiteral(" :-") + kBreak, true, kTeal);
    report.add(text(description) + kBlankLine, false, kPurple);
    // The three captions always appear in this order, each in olive and each followed by its value
    // and a blank line.
    const std::pair<const char *, const char *> items[] = {
        {"Items to be taken :- ", toTake}, {"Items to Avoid :- ", toAvoid}, {"Remedy :- ", remedy}};
    for (const auto &[caption, value] : items) {
        report.add(text(caption), true, kOlive);
        report.add(text(value) + kBlankLine, false, kPurple);
    }
}

} // namespace

Report healthReport(const HealthReading &reading, const BirthData &person,
                    const QString &siteAddress)
{
    const FitnessProfile &fitness = reading.fitness;
    const DietProfile &diet = reading.diet;
    const ElementConstitution &constitution = reading.constitution;
    const QString element = elementName(reading.element);

    ReportBuilder report;
    report.generatedBy(siteAddress, kBlankLine);
    entry(report, QStringLiteral("Name :- "), person.name);
    entry(report, QStringLiteral("Date Of Birth :- "),
          QStringLiteral("%1/%2/%3").arg(person.monthName).arg(person.day).arg(person.year));
    entry(report, QStringLiteral("Your Sun Sign :- "), signName(reading.sign));
    entry(report, QStringLiteral("Body Part Ruled By Sun Sign :- "), text(fitness.bodyPart));
    entry(report, QStringLiteral("Health Problems :- "), text(diet.healthProblems));
    entry(report, QStringLiteral("Required Diet :- "), text(diet.requiredDiet));
    entry(report, QStringLiteral("Diet to Avoid :- "), text(diet.dietToAvoid));
    entry(report, QStringLiteral("Diet Advice :- "), text(diet.dietAdvice));

    report.add(QStringLiteral("Constitution Type :- "), true, kBlack);
    // Unlike the entries above, the element name ends in a single break, so the description starts
    // on the very next line.
    report.add(element + kBreak, false, kPurple);
    report.add(text(constitution.description) + kBlankLine, false, kPurple);

    panel(report, QStringLiteral("Excess "), element, constitution.excessDescription,
          constitution.excessItemsToTake, constitution.excessItemsToAvoid,
          constitution.excessRemedy);
    panel(report, QStringLiteral("Low "), element, constitution.lowDescription,
          constitution.lowItemsToTake, constitution.lowItemsToAvoid, constitution.lowRemedy);

    // The report lists the ratings in its own order, not the reading window's.
    report.add(QStringLiteral("Characteristics :- ") + kBreak, true, kBlack);
    const char *ratings[] = {fitness.athletic,    fitness.motivation, fitness.endurance,
                             fitness.flexibility, fitness.routine,    fitness.teamWork,
                             fitness.focus,       fitness.variety};
    QString ratingLines;
    // Each rating goes on its own line. The extra break added after the loop leaves a blank line
    // before the next entry, so the eight ratings give eight blue lines followed by one blank
    // line.
    for (const char *rating : ratings)
        ratingLines += text(rating) + kBreak;
    report.add(ratingLines + kBreak, false, kBlue);

    entry(report, QStringLiteral("More About Your Sun Sign :- "), text(diet.fitnessAdvice));
    // The closing generated-by line is given a single break and the purple colour explicitly,
    // whereas the opening one was given only a blank line.
    report.generatedBy(siteAddress, kBreak, false, kPurple);
    return report.take();
}

} // namespace orbelle::health
