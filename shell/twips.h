#pragma once

namespace orbelle {

// Design units are twips; 15 twips make one pixel at 96 dots per inch.
constexpr int px(int twips)
{
    return twips / 15;
}

} // namespace orbelle
