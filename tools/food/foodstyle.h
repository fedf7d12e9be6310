#pragma once

#include <QColor>

// The Food windows' colours: a warm kitchen palette.
namespace orbelle::food::style {

inline const QColor kBackground{0x4A, 0x16, 0x0E};
inline const QColor kPanel{0x5E, 0x22, 0x16};
inline const QColor kText{0xFF, 0xF2, 0xDC};
inline const QColor kCaption{0xFF, 0xC8, 0x6B};
inline const QColor kValue{0xFF, 0xFF, 0x99};
inline const QColor kLink{0xB8, 0xF0, 0xA0};

} // namespace orbelle::food::style
