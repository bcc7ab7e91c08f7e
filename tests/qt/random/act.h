#pragma once
// One input of the random player, with what stood where just before it was delivered: enough
// for the oracle to tell whether the player asked for what the game then did.

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

struct Act {
  // Resize and Maximise change the main window's size by plain QWidget calls, as a window manager
  // asks for it; `size` then holds the size asked for. Type sends `typed` to the focused field,
  // typed or through an input method.
  enum Kind {
    Rest,
    Tick,
    Click,
    DoubleClick,
    RightClick,
    Wheel,
    Move,
    Key,
    Restart,
    Resize,
    Maximise,
    Type
  };
  Kind kind = Rest;
  int key = 0;  // Qt::Key, for Key
  Qt::KeyboardModifiers modifiers;
  int wheelSteps = 0;
  QPoint from, to;            // the pointer before and after (global)
  QSize size;                 // for Resize
  QString typed;              // for Type
  bool composed = false;      // ... shown as an input method's unfinished text before it is sent
  int aimedTile = -1;         // a click aimed inside this tile's place, scaled
  QPointer<QWidget> under;    // the widget under the pointer at `to`, before the event
  bool underEnabled = false;  // ... and it took input then
  QPointer<QWidget> focus;    // the main window's focus widget before the event
  bool focusChosen = false;   // ... and the player put it there (Tab, Shift+Tab, a click,
                              //     an arrow from a neighbouring button)
  bool gradesOpen = false;    // the grade list's drop-down was open before the event
  bool popupOpen = false;     // a drop-down or a menu was open
  bool modalOpen = false;     // a message box or the secondary window was open
  int depth = 0;              // 0 for the player's own events, more inside pumps and boxes
  QString where;              // a name for `under`, for the log

  bool pointerMoved() const { return from != to; }
  bool isClick() const { return kind == Click || kind == DoubleClick; }
  bool isKey(int k) const { return kind == Key && key == k; }
  bool isEnterKey() const { return isKey(Qt::Key_Return) || isKey(Qt::Key_Enter); }
  QString text() const;
};
