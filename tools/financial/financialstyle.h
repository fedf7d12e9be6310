#pragma once

#include <QColor>

// The colours the three Financial windows share: night blue and gold.
namespace orbelle::financial::style {

inline const QColor kBackground{0x0C, 0x1E, 0x3C};
inline const QColor kPanel{0x14, 0x2C, 0x52};
inline const QColor kGold{0xFF, 0xD2, 0x4A};
inline const QColor kText{0xF2, 0xF2, 0xF2};
inline const QColor kLink{0x9F, 0xE0, 0xFF};

} // namespace orbelle::financial::style
