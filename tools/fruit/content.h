#pragma once

// The twelve fruits of Fruit Astrology, numbered 0 to 11, and what a liking
// for each says about a person.

#include <QString>

#include <array>

namespace orbelle::fruit {

struct FruitProfile {
    const char *name;    // as shown, spelling included
    const char *picture; // file name under pictures/fruits, without ".svg"
    const char *interpretation;
};

inline constexpr int kFruitCount = 12;

const std::array<FruitProfile, kFruitCount> &fruitProfiles();

// Fruit k shows small picture k + 1 and big picture k + 1; one drawing serves
// both sizes. Numbers outside 1..12 give an empty path.
QString fruitPicturePath(int pictureNumber);

} // namespace orbelle::fruit
