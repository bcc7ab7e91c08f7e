#pragma once
// The secondary window on screen: draws the TForm2 model and forwards the player's edits,
// double-clicks, button presses and closing to its handlers. It holds no state of the game;
// after every forwarded event it brings the widgets in line with the model and closes itself
// once the model no longer shows the window.

#include <QDialog>
#include <functional>

#include "qt/viewport.h"

class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TForm2;
struct TextButton;
namespace ui {
struct Control;
}
namespace view {
class JukugochoPage;
}

class Form2Dialog : public QDialog {
  Q_OBJECT

 public:
  Form2Dialog(TForm2& form, QWidget* parent = nullptr);

  // The close box (through QDialog's close event) and Escape end here: the model decides whether
  // the window may close.
  void reject() override;

  // Brings the widgets in line with the model.
  void sync();

  const view::Viewport& viewport() const { return viewport_; }

 protected:
  // The window grows as the main one does: its fonts by the factor, the text and the table
  // into the room it gains (the text reflows), the buttons in the band below.
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void buildMemo();
  void buildGrid();
  QPushButton* buildButton(const TextButton& model, void (TForm2::*handler)());
  void syncMemo();
  void syncGrid();
  void syncButton(QPushButton* button, const TextButton& model);
  void memoEdited();
  void memoDoubleClicked(int line);
  // Runs a handler of the model, syncs, and closes when the model has closed the window; only
  // while `control` is shown and enabled in the model.
  void forward(const ui::Control& control, const std::function<void()>& handler);
  void afterHandler();

  TForm2& form_;
  view::Viewport viewport_;
  QPlainTextEdit* memo_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  view::JukugochoPage* jukugocho_ = nullptr;
  int shownContentVersion_ = -1;
  int shownFocusRequests_ = -1;
  bool syncing_ = false;
};
