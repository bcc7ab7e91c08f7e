#pragma once
// The one place where the window models' designed colours become the colours shown, as the
// viewport is for sizes. The models keep their designed colours and never learn the look.
//
// Two looks: the designed one (the default, every pixel as designed) and a high-contrast one
// in which every text stands out from what lies behind it and the hint colours stay apart for
// the common kinds of weak colour vision. Each colour a look shows is a whole entry of its own
// table: a blend (a translucent fill, the hover wash, the greyed opacity) made from a designed
// colour would go wrong once that colour is swapped.
//
// A look is a small value passed in like the viewport (`const Look&`); its id keys every
// cache of what it draws, so a picture of one look never comes back in the other.

#include <QColor>
#include <QGradientStops>
#include <QPalette>
#include <QString>

#include "ui/controls.h"

namespace view {

class Look {
 public:
  enum class Kind { Designed, HighContrast };

  Look() = default;
  explicit Look(Kind kind) : kind_(kind) {}
  Kind kind() const { return kind_; }
  bool highContrast() const { return kind_ == Kind::HighContrast; }
  bool operator==(const Look&) const = default;
  // Names the look in cache keys and in the state a test reads.
  QString id() const;

  // A colour of the window models (a text, a tile's fill, a bar), as shown.
  QColor shown(ui::Argb designed) const;

  // Colours the models do not carry.
  // The main window's background, across from its upper left to its lower right.
  QGradientStops background() const;
  // The captions of the controls standing on that background (mode buttons, sound box).
  QColor caption() const;
  // The fill of a mode button's empty circle.
  QColor modeIndicatorShade() const;
  // The wash over a picture button under the pointer, and while pressed.
  QColor hoverWash(bool down) const;
  // How strongly a greyed picture button is drawn.
  qreal greyedOpacity() const;
  // Whether a picture button shows its picture, or a plain face of the colours below with its
  // caption written on it: the pictures' captions stand out from their faces at about 4 : 1.
  bool pictureButtons() const { return !highContrast(); }
  QColor buttonFace() const;
  QColor buttonEdge() const;
  QColor buttonCaption() const;
  // The sound box: its face, its edge and its tick.
  QColor checkFace() const;
  QColor checkEdge() const;
  QColor checkTick() const;
  // The focus ring, the same in every look: a bright band between two dark edges reads on the
  // green, on black, on the gold bars and on white alike.
  static QColor ringEdge();
  static QColor ringBand();
  // The note over a finished board, the same in every look: light text on a dark, nearly opaque
  // box reads over any tile face and result picture.
  static QColor noteFill();
  static QColor noteText();
  // The frame a finished board wears in the ring's place: a quiet grey, not the ring's yellow,
  // so that it never reads as the keyboard's place.
  static QColor finishedFrame();

  // The palette of the desktop's own controls (the grade list, message boxes, the secondary
  // window): the desktop's as it is in the designed look.
  QPalette palette(const QPalette& desktop) const;
  // The same controls' palette with the look's captions and sound box colours, for the controls
  // standing on the main window's background.
  QPalette onBackground(QPalette palette) const;

 private:
  Kind kind_ = Kind::Designed;
};

}  // namespace view
