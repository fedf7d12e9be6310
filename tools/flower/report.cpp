#include "report.h"

namespace orbelle::flower {

namespace {

using namespace reportcolour;

// Basic colour 12 of the classic palette, which the Flower values are printed in.
const QColor kRed(0xFF, 0x00, 0x00);

const QString kBlankLine = QStringLiteral("\n\n");

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A bold black caption and its red value, then a blank line.
void entry(ReportBuilder &report, const char *caption, const QString &value)
{
    report.add(QString::fromLatin1(caption), true, kBlack).add(value + kBlankLine, false, kRed);
}

} // namespace

Report flowerReport(const FlowerReading &reading, const BirthData &person,
                    const QString &siteAddress)
{
    const FlowerProfile &profile = reading.profile;
    // A report's line breaks are "\n"; the two paragraphs stay one line break apart.
    QString flowerPlantText = text(profile.flowerPlantText);
    flowerPlantText.replace(QLatin1String("\r\n"), QLatin1String("\n"));

    ReportBuilder report;
    report.generatedBy(siteAddress, kBlankLine);
    entry(report, "Name :- ", person.name);
    entry(report, "Date Of Birth :- ",
          QStringLiteral("%1/%2/%3").arg(person.monthName).arg(person.day).arg(person.year));
    entry(report, "Sun Sign :- ", signName(reading.sign));
    entry(report, "Positive Traits :- ", text(profile.positiveTraits));
    entry(report, "Negative Traits :- ", text(profile.negativeTraits));
    entry(report, "Lucky Flower :- ", text(profile.luckyFlowers));
    entry(report, "Lucky Plants :- ", text(profile.luckyPlants));
    entry(report, "About Your Flower Plant Plants :- ", flowerPlantText);
    report.generatedBy(siteAddress, QStringLiteral("\n"), false, kRed);
    return report.take();
}

} // namespace orbelle::flower
