#pragma once

// The fixed Food table: what each sun sign likes to eat and drink, how it
// eats, and one recipe.

#include "core/sunsign.h"

#include <array>

namespace orbelle::food {

struct FoodProfile {
    SunSign sign;
    const char *pizza;
    const char *snacks;
    const char *cocktails;
    const char *iceCreams;
    const char *foodForSoul;
    const char *eatingHabits;
    const char *recipe;
    const char *ingredients;
    const char *preparation; // paragraphs are separated by CR LF CR LF
};

// Rows in zodiac order, Aries first.
const std::array<FoodProfile, 12> &foodProfiles();
const FoodProfile &foodProfile(SunSign sign);

} // namespace orbelle::food
