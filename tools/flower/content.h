#pragma once

// The fixed Flower tables: what each sign's reading shows, and the twelve
// flower pictures the readings point to by number.

#include "core/sunsign.h"

#include <QString>

#include <array>

namespace orbelle::flower {

struct FlowerProfile {
    SunSign sign;
    const char *luckyFlowers; // items separated by ", "
    const char *luckyPlants;
    int pictureNumber; // 1..12, see flowerPicture()
    // One paragraph, or two joined by a single CR LF.
    const char *flowerPlantText;
    const char *positiveTraits;
    const char *negativeTraits;
};

struct FlowerPicture {
    int number;
    const char *file; // under :/orbelle/pictures/flowers/, without ".svg"
    const char *name; // what the picture shows, for its accessible name
};

// Rows in zodiac order (Aries first).
const std::array<FlowerProfile, 12> &flowerProfiles();
const FlowerProfile &flowerProfile(SunSign sign);

// Pictures in number order; the number must be 1..12.
const std::array<FlowerPicture, 12> &flowerPictures();
const FlowerPicture &flowerPicture(int number);
QString flowerPicturePath(int number);

} // namespace orbelle::flower
