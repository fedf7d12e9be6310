#pragma once

#include <QColor>

namespace orbelle::flower::style {

// The Flower windows' garden colours: light text on deep green.
inline const QColor kGarden{0x1E, 0x3B, 0x1E};
inline const QColor kBed{0x2B, 0x52, 0x2B};   // the panels a little lighter than the ground
inline const QColor kPetal{0xFF, 0xB3, 0xDE}; // captions
inline const QColor kValue{0xFF, 0xFF, 0xFF};
inline const QColor kProse{0xF4, 0xEF, 0xD8};
inline const QColor kSun{0xFF, 0xE0, 0x66};  // the forum line and the sign name
inline const QColor kLeaf{0x99, 0xFF, 0x99}; // the offers

} // namespace orbelle::flower::style
