// The colours every picture of the game shares, taken from the main window so that the pictures
// sit in it as if they were drawn together with it.
#pragma once

#include <QColor>

namespace assets::palette {

// The window's background gradient, from its top-left to its bottom-right.
inline const QColor kBackgroundLight{0x3A, 0x70, 0x57};
inline const QColor kBackgroundMid{0x1E, 0x96, 0x5F};
inline const QColor kBackgroundDark{0x12, 0x11, 0x11};

// The two button bars.
inline const QColor kGold{0xFF, 0xD7, 0x00};

// The board tiles.
inline const QColor kTileFill{0x00, 0x00, 0x00, 0x90};
inline const QColor kIndigo{0x4B, 0x00, 0x82};
inline const QColor kCornsilk{0xFF, 0xF8, 0xDC};

// The labels of the window.
inline const QColor kLightPink{0xFF, 0xB6, 0xC1};
inline const QColor kDarkSeaGreen{0x8F, 0xBC, 0x8F};
inline const QColor kDarkGoldenrod{0xB8, 0x86, 0x0B};

// Accents of the result pictures.
inline const QColor kCrimson{0xDC, 0x14, 0x3C};
inline const QColor kDeepRed{0xA8, 0x00, 0x20};
inline const QColor kSlateBlue{0x6A, 0x7F, 0xA8};
inline const QColor kMistBlue{0xD6, 0xE4, 0xF5};
inline const QColor kNavy{0x1A, 0x26, 0x4A};

}  // namespace assets::palette
