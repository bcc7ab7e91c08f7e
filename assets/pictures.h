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
// The bars' buttons are a quarter and a third of 601 units wide: their faces are drawn as wide as
// the widest of them is shown (151 and 201 pixels at the designed size), never narrower.
inline constexpr QSizeF kUpperButtonSize{151, 48};
inline constexpr QSizeF kLowerButtonSize{201, 48};
inline constexpr QSizeF kCaptionSize{81, 33};
inline constexpr QSizeF kBadgeSize{165, 50};

// Each picture is drawn at `scale` device pixels per logical one.
QImage renderTitle(const Lettering& lettering, qreal scale);
QImage renderLogo(const Lettering& lettering, qreal scale);

// A rounded button face that reads on the gold button bar.
QImage renderButtonFace(const Lettering& lettering, const QString& text, QSizeF size, qreal scale);

// The small captions under the move total and the best total.
enum class CaptionTint { Total, Record };
QImage renderCaption(const Lettering& lettering, const QString& text, CaptionTint tint,
                     qreal scale);
QImage renderNewRecordBadge(const Lettering& lettering, qreal scale);

QImage renderSeikai(const Lettering& lettering, qreal scale);
QImage renderFuseikai(const Lettering& lettering, qreal scale);
QImage renderGameClear(const Lettering& lettering, qreal scale);

// The application icon, `pixels` wide and high.
QImage renderIcon(const Lettering& lettering, int pixels);

}  // namespace assets
