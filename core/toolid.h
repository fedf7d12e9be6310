#pragma once

#include <array>

namespace orbelle {

// The eight tools in launcher order: the number is the index of the tool's
// option button (cmdSelectOption_N) and of its row in the tool catalogue.
enum class ToolId {
    Financial = 0,
    Flower,
    Food,
    Fruit,
    Health,
    PowerSign,
    HealingSign,
    Yoga,
};

inline constexpr std::array<ToolId, 8> kAllTools{
    ToolId::Financial, ToolId::Flower,    ToolId::Food,        ToolId::Fruit,
    ToolId::Health,    ToolId::PowerSign, ToolId::HealingSign, ToolId::Yoga,
};

inline constexpr int toolIndex(ToolId id)
{
    return static_cast<int>(id);
}

} // namespace orbelle
