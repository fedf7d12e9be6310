#pragma once

#include <QColor>

// The Zodiac Yoga windows' colours.
namespace orbelle::yoga::style {

inline const QColor kDeepPlum{0x30, 0x10, 0x40}; // the input window
inline const QColor kCream{0xFF, 0xF8, 0xDC};
inline const QColor kYellow{0xFF, 0xFF, 0x00}; // values and frame titles
inline const QColor kPeach{0xFF, 0xCC, 0x99};  // captions
inline const QColor kMint{0x99, 0xFF, 0xCC};   // asana names
inline const QColor kPink{0xFF, 0xB0, 0xC8};   // the note to see a doctor first
inline const QColor kLinkGreen{0x99, 0xFF, 0x99};

} // namespace orbelle::yoga::style
