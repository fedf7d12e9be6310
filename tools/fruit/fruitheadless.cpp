/*
 * Answers a command-line fruit request with the reading text, or with the refusal message when the
 * choice names no fruit.
 */
#include "fruitheadless.h"

#include "reading.h"

namespace orbelle::fruit {

HeadlessReading readFruit(const BirthInput &input)
{
    const std::optional<int> fruit = fruitFromChoice(input.fruit);
    if (!fruit)
        return {std::nullopt, QString(), fruitChoiceRefusal()};
    return {std::nullopt, fruitReadingText(*fruit), QString()};
}

} // namespace orbelle::fruit
