/*
 * Builds the Financial report as a run of entries. Each entry is a bold teal heading, then the
 * value in black followed by three line breaks, then a generated-by line for the site address
 * followed by two. The entries follow the report's own order, not the window's: name and date, the
 * sign fields, the money paragraph, then the twelve attributes in attribute order.
 */
#include "report.h"

namespace orbelle::financial {

namespace {

using namespace reportcolour;

const QString kValueEnd = QStringLiteral("\n\n\n");
const QString kGeneratedByEnd = QStringLiteral("\n\n");

class FinancialReportBuilder
{
public:
    explicit FinancialReportBuilder(const QString &siteAddress) : m_site(siteAddress) {}

    // Every entry repeats the generated-by line, so the full report of 13 sign and person entries,
    // 1 paragraph and 12 attributes carries it 26 times.
    void entry(const QString &heading, const QString &value)
    {
        m_report.add(heading, true, kTeal);
        m_report.add(value + kValueEnd, false, kBlack);
        m_report.generatedBy(m_site, kGeneratedByEnd);
    }

    Report take() { return m_report.take(); }

private:
    QString m_site;
    ReportBuilder m_report;
};

} // namespace

Report financialReport(const FinancialReading &reading, const BirthData &person,
                       const QString &siteAddress)
{
    FinancialReportBuilder report(siteAddress);
    // The name may hold anything a person can type; like every value it is
    // plain text, and only the report's own address runs are links.
    report.entry(QStringLiteral("Name: "), person.name);
    // The date is month name, day, comma, year; for example, monthName "March", day 5 and year
    // 1980 give "March 5, 1980".
    report.entry(
        QStringLiteral("Date of Birth: "),
        QStringLiteral("%1 %2, %3").arg(person.monthName).arg(person.day).arg(person.year));
    report.entry(QStringLiteral("Element: "), reading.element);
    report.entry(QStringLiteral("Ruling Planet: "), reading.rulingPlanet);
    report.entry(QStringLiteral("Positive Traits: "), reading.positiveTraits);
    report.entry(QStringLiteral("Negative Traits: "), reading.negativeTraits);
    report.entry(QStringLiteral("Lucky Number: "), reading.luckyNumber);
    report.entry(QStringLiteral("Lucky Color: "), reading.luckyColour);
    report.entry(QStringLiteral("Lucky Day: "), reading.luckyDay);
    report.entry(QStringLiteral("Compatibility: "), reading.compatibility);
    report.entry(QStringLiteral("Famous Personalities Born Under this Sign: "),
                 reading.famousPersonalities);
    report.entry(QStringLiteral("Birth Stone: "), reading.birthStone);
    report.entry(QStringLiteral("Quality: "), reading.quality);
    // The heading ends in a line break so the paragraph starts on its own line; the attribute
    // names below do the same.
    report.entry(QStringLiteral("Financial Profile: \n"), reading.financialProfile);
    // The names as stored: the report keeps both ampersands of "Pacts && Contracts".
    const auto &attributes = financialAttributes();
    for (std::size_t k = 0; k < attributes.size(); ++k)
        report.entry(QString::fromUtf8(attributes[k].name) + QLatin1Char('\n'),
                     reading.statements[k]);
    return report.take();
}

} // namespace orbelle::financial
