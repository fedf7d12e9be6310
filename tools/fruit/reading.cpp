/*
 * Turns a command-line fruit choice into a fruit number, words the refusal for a bad choice, and
 * renders a fruit's reading as text, all from fruitProfiles().
 */
#include "reading.h"

#include <QRegularExpression>

namespace orbelle::fruit {

std::optional<int> fruitFromChoice(const QString &choice)
{
    // Allows one or two digits only, so "-1", "+3" or "007" skip the number branch and are tried
    // as names instead.
    static const QRegularExpression number(QStringLiteral(R"(^\d{1,2}$)"));
    if (number.match(choice).hasMatch()) {
        const int fruit = choice.toInt();
        // Digits cannot be negative, so only the upper end is checked; a two-digit number at or
        // past kFruitCount is refused here without trying names.
        if (fruit < kFruitCount)
            return fruit;
        return std::nullopt;
    }
    // Names compare in any letter case, and the first profile that matches wins.
    for (int fruit = 0; fruit < kFruitCount; ++fruit) {
        if (choice.compare(QString::fromUtf8(fruitProfiles()[std::size_t(fruit)].name),
                           Qt::CaseInsensitive) == 0)
            return fruit;
    }
    return std::nullopt;
}

QString fruitChoiceRefusal()
{
    QStringList fruits;
    for (int fruit = 0; fruit < kFruitCount; ++fruit)
        fruits << QStringLiteral("%1 %2").arg(fruit).arg(
            QString::fromUtf8(fruitProfiles()[std::size_t(fruit)].name));
    return QStringLiteral("--fruit is a number from 0 to 11 or the name of one of these fruits: "
                          "%1.")
        .arg(fruits.join(QStringLiteral(", ")));
}

QString fruitReadingText(int fruit)
{
    // An out-of-range number gives an empty string rather than a partial reading.
    if (fruit < 0 || fruit >= kFruitCount)
        return {};
    const FruitProfile &profile = fruitProfiles()[std::size_t(fruit)];
    return QString::fromUtf8(kResultCaption) + QLatin1Char('\n') + QString::fromUtf8(profile.name) +
           QLatin1Char('\n') + QString::fromUtf8(profile.interpretation) + QLatin1Char('\n');
}

} // namespace orbelle::fruit
