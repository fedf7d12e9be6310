#pragma once

#include "content.h"

#include <QString>

#include <optional>

namespace orbelle::fruit {

// The caption of the result frame, which the command line prints too.
inline constexpr const char *kResultCaption = "Fruit Astrology Interpretation";

// The fruit a person names on the command line: its number 0 to 11, or its
// name as shown in any letter case. Anything else is no fruit.
std::optional<int> fruitFromChoice(const QString &choice);

// Why a choice was refused, listing the twelve fruits.
QString fruitChoiceRefusal();

// The result frame as text, lines ending in LF: caption, fruit name, interpretation.
QString fruitReadingText(int fruit);

} // namespace orbelle::fruit
