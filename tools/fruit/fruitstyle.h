#pragma once

#include <QColor>

// The Fruit windows' colours: an orchard palette.
namespace orbelle::fruit::style {

inline const QColor kBackground{0x15, 0x3A, 0x26};
inline const QColor kPanel{0x1F, 0x4D, 0x33};
inline const QColor kText{0xF4, 0xF8, 0xE8};
inline const QColor kCaption{0xFF, 0xD8, 0x70};
inline const QColor kValue{0xFF, 0xFF, 0xB0};
inline const QColor kLink{0xA8, 0xE8, 0xFF};
inline const QColor kTile{0xFF, 0xF6, 0xE0}; // behind each small fruit

} // namespace orbelle::fruit::style
