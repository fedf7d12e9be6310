/*
 * Turns a planet-sign lookup into plain text. readingText writes four lines: the frame caption,
 * the placed caption with the sign's name, the known caption and the description. readPlanetSign
 * returns that text for the birth date, or an empty one where the table yields no sign.
 */
#include "planetsigntool.h"

namespace orbelle::planetsign {

QString readingText(const PlanetSignTool &tool, SunSign sign)
{
    QString text = QString::fromUtf8(tool.resultFrameCaption) + QLatin1Char('\n');
    text += QString::fromUtf8(tool.placedCaption) + QStringLiteral(": ") + signName(sign) +
            QLatin1Char('\n');
    text += QString::fromUtf8(tool.knownCaption) + QLatin1Char('\n');
    const QString description = QString::fromUtf8(tool.description(sign));
    // A sign with an empty description gives only three lines.
    if (!description.isEmpty())
        text += description + QLatin1Char('\n');
    return text;
}

HeadlessReading readPlanetSign(const PlanetSignTool &tool, const BirthInput &input)
{
    const std::optional<SunSign> sign = tool.table().signOn({input.year, input.month, input.day});
    return {std::nullopt, sign ? readingText(tool, *sign) : QString()};
}

} // namespace orbelle::planetsign
