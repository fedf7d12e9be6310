#pragma once

#include "content.h"

#include <QString>

#include <array>

namespace orbelle::food {

// The three tabs of the reading window, in order.
inline constexpr std::array<const char *, 3> kFoodTabCaptions{"Food Astrology Profile",
                                                              "Eating Habits", "Astrology Recipes"};

// One value of the reading: the tab it is on, its caption label, and the
// control that shows it (a label, or a scrolling box for the recipe's prose).
struct FoodField {
    int tab;
    const char *captionName;
    const char *caption;
    const char *control;
    bool scrollingBox;
    const char *FoodProfile::*value;
};

// In the order the reading is filled, from pizza to preparation.
inline constexpr std::array<FoodField, 9> kFoodFields{{
    {0, "Label1", "Pizza", "lblPizza", false, &FoodProfile::pizza},
    {0, "Label2", "Snacks", "lblSnacks", false, &FoodProfile::snacks},
    {0, "Label3", "Cocktails", "lblCocktails", false, &FoodProfile::cocktails},
    {0, "Label4", "Ice Creams", "lblIceCream", false, &FoodProfile::iceCreams},
    {0, "Label5", "Food for the Soul", "lblFoodForSoul", false, &FoodProfile::foodForSoul},
    {1, "Label9", "Eating Habits", "lblEatingHabits", false, &FoodProfile::eatingHabits},
    {2, "Label6", "Recipe for Your Sun Sign", "lblRecipe", false, &FoodProfile::recipe},
    {2, "Label7", "Ingredients", "txtIngredient", true, &FoodProfile::ingredients},
    {2, "Label8", "Preparation", "txtPreparation", true, &FoodProfile::preparation},
}};

// The value of one field, as the window shows it.
QString foodFieldText(const FoodProfile &profile, const FoodField &field);

// The reading with the captions of its window, tab by tab, lines ending in LF:
// what the command line prints.
QString foodReadingText(SunSign sign);

} // namespace orbelle::food
