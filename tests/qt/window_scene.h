#pragma once
// The real main window on the fake Host, driven through Qt's own event delivery.

#include <QString>
#include <memory>

#include "app/form1.h"
#include "qt/main_view.h"
#include "support/fixtures.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QCheckBox;

struct WindowScene {
  GameFolders folders;
  FakeHost host{3};
  std::unique_ptr<TForm1> form;
  std::unique_ptr<view::MainView> view;

  // Starts the game; with `play`, runs the title phase to its end and activates the window.
  // `seed` seeds the fake Host's random source (the questions and their scrambles).
  explicit WindowScene(bool play = true, quint32 seed = 3);
  ~WindowScene();

  // Makes the window model and its widgets and shows them: the program starting, in its title
  // phase.
  void open();
  // Closes the window as the player does (the game saves) and tears it down.
  void close();

  QWidget* widget(const ui::Control& control) const { return view->widgetFor(control); }
  QComboBox* grades() const;
  QLineEdit* countBox() const;
  QRadioButton* modeButton(const QString& text) const;
  QCheckBox* soundBox() const;

  void tick();
  void click(const ui::Control& control);
  // The tile on `cell`, by mouse.
  void clickCell(int cell);
  void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Focus as Tab gives it, then the key, as a keyboard player does.
  void keyOn(QWidget* target, int key);
  // Practice mode with a question of `count` moves, set by typing in the count box.
  void practice(int count);
  // The cell a tile stands on, -1 when it waits above the board.
  int cellOf(int tile) const;
};

// What a player can see of the game and its counts, to tell whether an input did anything.
QString gameSignature(const TForm1& f, const FakeHost& host);
