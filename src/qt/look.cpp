#include "qt/look.h"

#include <QHash>

namespace view {

namespace {

// Everything a look shows besides the models' own colours.
struct Entries {
  QGradientStops background;
  QColor caption, modeIndicatorShade, hover, pressed;
  qreal greyedOpacity;
  QColor checkFace, checkEdge, checkTick;
  QColor buttonFace, buttonEdge, buttonCaption;
};

// The dark of the focus ring's edges and the sound box's tick.
const QColor kInk(0x1A, 0x10, 0x40);

const Entries& designedEntries() {
  static const Entries e{
      {{0, QColor::fromRgba(0xFF3A7057)},
       {0.3077, QColor::fromRgba(0xFF1E965F)},
       {1, QColor::fromRgba(0xFF121111)}},
      Qt::white,
      QColor(0, 0, 0, 70),  // a shade of the green: the empty circle reads as one
      QColor(255, 255, 255, 40),
      QColor(255, 255, 255, 70),
      0.45,
      Qt::white,
      Qt::white,
      // Dark on the white box: the desktop's own light grey tick was barely there (1.9 : 1).
      kInk,
      // (The buttons show their pictures.)
      {},
      {},
      {},
  };
  return e;
}

const Entries& highContrastEntries() {
  static const Entries e{
      {{0, Qt::black}, {1, Qt::black}},
      Qt::white,
      Qt::black,
      // A dark wash: the buttons' white captions stand out more under the pointer, not less.
      QColor(0, 0, 0, 70),
      QColor(0, 0, 0, 120),
      0.6,
      Qt::white,
      Qt::white,
      Qt::black,
      Qt::black,
      Qt::white,
      Qt::white,
  };
  return e;
}

// The models' designed colours in the high-contrast look: every text at least 7 : 1 on black,
// and the four hint colours (pink, green, blue, gold, in the designed order) apart from each
// other and from the plain white of an unhinted tile for each of the three dichromacies.
const QHash<ui::Argb, ui::Argb>& highContrastColours() {
  static const QHash<ui::Argb, ui::Argb> colours{
      {0xFFFFFFFF, 0xFFFFFFFF},  // the practice count's caption
      {0xFFFAEBD7, 0xFFFFFFFF},  // the practice count's limit
      {0xFFFFFAF0, 0xFFFFFFFF},  // the instruction under the board
      {0xFFF0FFFF, 0xFFFFFFFF},  // the new-record badge
      {0xFFFF0000, 0xFFFF8080},  // the judgement marks
      {0xFFFF1493, 0xFFFF70B0},  // the move count
      {0xFF8FBC8F, 0xFF90EE90},  // the total
      {0xFFB8860B, 0xFFFFD700},  // the record
      {0xFFFFD700, 0xFFFFD700},  // the button bars, behind the buttons' own pictures
      {0x90000000, 0xFF000000},  // a tile's translucent fill
      {0xFF4B0082, 0xFFE0E0E0},  // a tile's edge
      {0xFFFFF8DC, 0xFFFFFFFF},  // a tile's character
      {0xFFFFB6C1, 0xFFFF70B0},  // the first idiom's hint, and the stage caption
      {0xFF7FFF00, 0xFF90EE90},  // the second idiom's hint, and the badge's flash
      {0xFF87CEFA, 0xFFA0A0FF},  // the third idiom's hint
      {0xFFFFFACD, 0xFFFFD700},  // the fourth idiom's hint
  };
  return colours;
}

const Entries& entries(const Look& look) {
  return look.highContrast() ? highContrastEntries() : designedEntries();
}

}  // namespace

QString Look::id() const {
  return highContrast() ? QStringLiteral("high") : QStringLiteral("designed");
}

QColor Look::shown(ui::Argb designed) const {
  if (highContrast()) designed = highContrastColours().value(designed, designed);
  return QColor::fromRgba(designed);
}

QGradientStops Look::background() const {
  return entries(*this).background;
}

QColor Look::caption() const {
  return entries(*this).caption;
}

QColor Look::modeIndicatorShade() const {
  return entries(*this).modeIndicatorShade;
}

QColor Look::hoverWash(bool down) const {
  return down ? entries(*this).pressed : entries(*this).hover;
}

qreal Look::greyedOpacity() const {
  return entries(*this).greyedOpacity;
}

QColor Look::buttonFace() const {
  return entries(*this).buttonFace;
}

QColor Look::buttonEdge() const {
  return entries(*this).buttonEdge;
}

QColor Look::buttonCaption() const {
  return entries(*this).buttonCaption;
}

QColor Look::checkFace() const {
  return entries(*this).checkFace;
}

QColor Look::checkEdge() const {
  return entries(*this).checkEdge;
}

QColor Look::checkTick() const {
  return entries(*this).checkTick;
}

QColor Look::ringEdge() {
  return kInk;
}

QColor Look::ringBand() {
  // Yellow, as the help's keyboard section says.
  return QColor(0xFF, 0xD7, 0x00);
}

QColor Look::noteFill() {
  return QColor(0x1A, 0x10, 0x40, 0xEB);
}

QColor Look::noteText() {
  return QColor(0xFF, 0xFF, 0xFF);
}

QColor Look::finishedFrame() {
  return QColor(0xC8, 0xC8, 0xC8);
}

QPalette Look::palette(const QPalette& desktop) const {
  if (!highContrast()) return desktop;
  // Black on white, as the designed secondary window is, with the greyed and secondary texts
  // and the selection dark enough to read at 7 : 1.
  QPalette p(desktop);
  const QColor ink(Qt::black), paper(Qt::white), grey(0x50, 0x50, 0x50), navy(0x00, 0x00, 0x80);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool greyed = group == QPalette::Disabled;
    for (QPalette::ColorRole role :
         {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase,
          QPalette::ToolTipBase, QPalette::Light, QPalette::Midlight})
      p.setColor(group, role, paper);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::ToolTipText, QPalette::BrightText})
      p.setColor(group, role, greyed ? grey : ink);
    for (QPalette::ColorRole role : {QPalette::Mid, QPalette::Dark, QPalette::Shadow})
      p.setColor(group, role, grey);
    p.setColor(group, QPalette::PlaceholderText, grey);
    p.setColor(group, QPalette::Highlight, greyed ? grey : navy);
    p.setColor(group, QPalette::HighlightedText, paper);
    p.setColor(group, QPalette::Link, navy);
    p.setColor(group, QPalette::LinkVisited, navy);
  }
  return p;
}

QPalette Look::onBackground(QPalette p) const {
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::WindowText, caption());
    p.setColor(group, QPalette::ButtonText, caption());
    // What the game's style draws the sound box and the mode buttons' circles with.
    p.setColor(group, QPalette::Base, checkFace());
    p.setColor(group, QPalette::Text, checkTick());
    p.setColor(group, QPalette::Dark, checkEdge());
    p.setColor(group, QPalette::Shadow, modeIndicatorShade());
  }
  return p;
}

}  // namespace view
