#pragma once
// Plain records of the window controls. The window models change them; the widget layer
// draws them. Positions are in window units relative to the parent control.

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

namespace ui {

using Argb = quint32;

enum class TextAlign { Leading, Center, Trailing };

// A key pressed in a control, by name: Enter, or any other key (which the game leaves alone).
enum class Key { Enter, Other };

struct Font {
  QString family;  // empty: the style's family
  double size = 12;
  bool bold = false;
  bool operator==(const Font&) const = default;
};

struct Control {
  QString name;
  Control* parent = nullptr;
  double x = 0, y = 0, width = 0, height = 0;
  bool visible = true;
  bool enabled = true;
  bool hitTest = true;
  bool anchorRight = false;
  bool exists = true;  // false once the control has been destroyed
  int tag = 0;
  int zOrder = 0;  // higher is drawn above its siblings
  QString hint;    // accessible description / tooltip

  void setBounds(double nx, double ny, double w, double h) {
    x = nx;
    y = ny;
    width = w;
    height = h;
  }
  void setPosition(double nx, double ny) {
    x = nx;
    y = ny;
  }
  QPointF absolutePosition() const {
    QPointF p(x, y);
    for (const Control* c = parent; c; c = c->parent) p += QPointF(c->x, c->y);
    return p;
  }
};

// Shown (and not destroyed), its parents included.
inline bool isShown(const Control& control) {
  for (const Control* c = &control; c; c = c->parent)
    if (!c->visible || !c->exists) return false;
  return true;
}

// Enabled, its parents included.
inline bool isEnabled(const Control& control) {
  for (const Control* c = &control; c; c = c->parent)
    if (!c->enabled) return false;
  return true;
}

// The only state in which a control takes the player's input, whatever its widget let through.
inline bool isLive(const Control& control) {
  return isShown(control) && isEnabled(control);
}

// A picture loaded by file name from the program's Data folder; empty when cleared.
struct Picture : Control {
  QString image;
};

// Labels and free text: row marks, side texts, tile characters.
struct Label : Control {
  QString text;
  Font font;
  Argb fontColor = 0xFF000000;
  // Which of the window's idiom colours fontColor is (0..3), or -1 for a colour of its own: what
  // the colour tells (whose idiom) is also shown by a mark, and a look may swap the colour.
  int hintColorIndex = -1;
  TextAlign align = TextAlign::Leading;
  TextAlign verticalAlign = TextAlign::Center;
  bool wordWrap = false;
  bool stretchText = false;  // glyphs stretched to fill the box
};

struct Shape : Control {
  Argb fill = 0;
  Argb stroke = 0;
  double strokeThickness = 0;
  bool roundJoins = false;
  double rotation = 0;  // degrees
};

// A picture-only button: the face fills it.
struct Button : Control {
  Picture face;
  QString caption;   // what the face reads, for tooltips and screen readers
  QString shortcut;  // keyboard shortcut, e.g. "H"
};

struct Edit : Control {
  QString text;
  Font font;
  TextAlign align = TextAlign::Leading;
  int focusRequests = 0;  // bumped to ask the widget layer for the keyboard focus
};

struct RadioButton : Control {
  QString text;
  Font font;
  bool checked = false;
};

struct ComboBox : Control {
  QStringList items;
  Font font;
  int itemIndex = 0;
};

struct CheckBox : Control {
  QString text;
  bool checked = false;
};

struct Memo : Control {
  QStringList lines;
  Font font;
  bool readOnly = false;
  bool wordWrap = true;
  // Lines numbered beside the text, as the player counts them, from 1.
  bool lineNumbers = false;
  int selStart = 0;   // caret position in the text (lines joined by "\n")
  int selLength = 0;  // characters selected from selStart on
  int caretLine = 0;  // line the caret stands on
  int topLine = -1;   // the line scrolled to the top on a focus request; -1 follows the caret
  int focusRequests = 0;
  int contentVersion = 0;  // bumped on every change made by the model
  QString text() const { return lines.join(QLatin1Char('\n')); }
};

struct Grid : Control {
  int rowCount = 0;
  double rowHeight = 0;
  QVector<double> columnWidths;
  QVector<QStringList> cells;  // cells[row][column]
  bool readOnly = true;
};

struct Timer {
  bool enabled = false;
  int interval = 1000;
};

struct Window {
  QString caption;
  double clientWidth = 0;
  double clientHeight = 0;
};

}  // namespace ui
