// Every picture of the game's Data folder, each drawn from code.
#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

#include "paint_kit.h"

namespace assets {

// Logical sizes of the boxes the window stretches the pictures into.
inline constexpr QSizeF kTitleSize{450, 120};  // the title and the result pictures
inline constexpr QSizeF kLogoSize{401, 48};
inline constexpr QSizeF kUpperButtonSize{150, 48};
inline constexpr QSizeF kLowerButtonSize{200, 48};
inline constexpr QSizeF kCaptionSize{81, 33};
inline constexpr QSizeF kBadgeSize{165, 50};

QImage renderTitle(const Lettering& lettering);
QImage renderLogo(const Lettering& lettering);

// A rounded button face that reads on the gold button bar.
QImage renderButtonFace(const Lettering& lettering, const QString& text, QSizeF size);

// The small captions under the move total and the best total.
enum class CaptionTint { Total, Record };
QImage renderCaption(const Lettering& lettering, const QString& text, CaptionTint tint);
QImage renderNewRecordBadge(const Lettering& lettering);

QImage renderSeikai(const Lettering& lettering);
QImage renderFuseikai(const Lettering& lettering);
QImage renderGameClear(const Lettering& lettering);

// The application icon, `pixels` wide and high.
QImage renderIcon(const Lettering& lettering, int pixels);

}  // namespace assets
