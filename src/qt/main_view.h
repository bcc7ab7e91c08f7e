#pragma once
// The main window: builds a widget for every control of the window model, forwards clicks,
// keys and timer ticks to the model's handlers, and after each one brings the widgets in line.

#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/form1.h"
#include "qt/image_cache.h"
#include "qt/look.h"
#include "qt/style.h"
#include "qt/viewport.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QShortcut;

namespace view {

class Announcer;
class BoardNote;
class BoardWidget;
class Follower;
class UnchosenInputFilter;
class WindowZoom;
class LabelWidget;
class PictureWidget;
class ShapeWidget;
class TileWidget;
class PictureButton;

class MainView : public QWidget {
 public:
  MainView(TForm1& form, const QString& dataFolder);
  ~MainView() override;

  // Brings every widget in line with the model.
  void sync();
  // The one gate for the player's input: runs the handler only while `control` is live in the
  // model (ui::isLive), whatever the widget under it let through; then syncs.
  void gate(const ui::Control& control, const std::function<void()>& handler);
  // A tick of the game's timer, as the window's own timer delivers it.
  void tick();

  BoardWidget* board() const { return board_; }

  // For screen readers: the waiting tile as a button of its own, and pressing cells and the
  // waiting tile as a click does.
  bool waitingTileUp() const;
  QString waitingTileName() const;
  QRect waitingTileRect() const;
  void pressWaitingTile();
  void pressCell(int cell);

  QWidget* widgetFor(const ui::Control& control) const;

  // How the designed window is shown at the window's present size.
  const Viewport& viewport() const { return viewport_; }
  // The zoom keys' steps (100 % to 300 %, see window_size.h): the window takes the step's size,
  // or the largest step the screen holds (see WindowZoom).
  void setZoomStep(int step);
  int zoomStep() const;

  // The colours the window and the desktop's controls (message boxes, the secondary window)
  // are shown in: every widget is drawn again in the new look.
  void setLook(const Look& look);
  const Look& look() const { return look_; }
  // The key that switches between the designed and the high-contrast look (see
  // contrast_preference.h), when set.
  std::function<void()> onLookKey;

  // Runs once, just after the first frame is on screen: for work the window can show without.
  std::function<void()> afterFirstFrame;
  // Runs after every sync, when set.
  std::function<void()> afterSync;

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void showEvent(QShowEvent*) override;
  void closeEvent(QCloseEvent*) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void focusInEvent(QFocusEvent*) override;
  void focusOutEvent(QFocusEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  bool focusNextPrevChild(bool next) override;

 private:
  struct Entry {
    ui::Control* model;
    QWidget* widget;
    std::function<void()> apply;
  };

  void build();
  void buildButtons();
  void buildInputs();
  void buildPracticeEdit();
  void buildModeControls();
  void setFocusOrder();
  // The look's colours for the controls standing on the window's background.
  void colourControls();
  void addEntry(ui::Control& model, QWidget* widget, std::function<void()> apply = {});
  void syncEntry(const Entry& e);
  void prefetchPictures();
  void syncInputs();
  void syncStacking();
  void syncTimer();
  void addShortcut(const ui::Button& button, const std::function<void()>& handler);
  void addStatusKey();
  void addLookKey();
  // Every control's place and font again, after the factor changed.
  void relayout();
  QRect placeOf(const Entry& e) const;
  void addJukugochoKey();
  void buildBoard();
  // Runs a handler of the model, then syncs: for what is not the player's input.
  void run(const std::function<void()>& handler);
  // A click on a tile, from the mouse or a screen reader's press.
  void clickTile(int tile);
  void practiceEnter();
  // A key on ［出題］ while the board is finished: the arrows, and a Space or Enter that comes
  // too soon after the board key that finished it, are meant for the board, which refuses them.
  bool keyOnNextQuestion(const QKeyEvent& key);
  // The count box takes digits only; the game's letter keys pass it by.
  bool countBoxEvent(QEvent* event);
  // The focused widget is about to grey out or hide: the window keeps the keys where it stood,
  // so that a second press reaches nothing instead of the next control in the chain.
  void holdFocus(QWidget* leaving);
  // The focused widget, or the one the focus is held for, is about to hide: the window keeps
  // the keys only until the sync's end, where the follower chooses where they go.
  void leaveHidden();
  // The controls get their fonts when the window is first exposed, just before its first paint:
  // reading the font database (the largest part of any start) then comes after the window is
  // mapped, as in any plain window, instead of holding the map back.
  void applyFonts();
  // The control the focus ring stands around: the focused one, or the place of the one that held
  // the focus; none while the board (which draws its own) or another window has it.
  QWidget* ringedWidget() const;
  // Puts the one focus ring around ringedWidget(), or hides it.
  void placeFocusRing();

  TForm1& form_;
  Viewport viewport_;
  Look look_;
  ImageCache images_;
  QPalette desktopPalette_;
  std::vector<Entry> entries_;
  QTimer timer_;
  BoardWidget* board_ = nullptr;
  Announcer* announcer_ = nullptr;
  BoardNote* note_ = nullptr;
  QWidget* nextQuestion_ = nullptr;  // ［出題］
  // When the board last took a key (the window system's time of the press): a second press of
  // the key that judged must not skip the verdict unseen.
  std::optional<quint64> boardKeyAt_;
  std::unique_ptr<Follower> follower_;
  UnchosenInputFilter* unchosen_ = nullptr;
  QWidget* focusHeldAt_ = nullptr;
  QWidget* lastUsed_ = nullptr;  // the widget of the control the player last worked
  QWidget* ring_ = nullptr;
  // Zoom, full screen and back: the window's own keys, apart from the game's.
  WindowZoom* zoom_ = nullptr;
  QLineEdit* edit_ = nullptr;
  QRadioButton* honban_ = nullptr;
  QRadioButton* renshu_ = nullptr;
  QComboBox* combo_ = nullptr;
  QCheckBox* sound_ = nullptr;
  struct Stacking {
    std::vector<int> keys, lastKeys;     // each entry's key, one after another
    std::vector<size_t> ends, lastEnds;  // where each entry's key ends in `keys`
    std::vector<size_t> order;           // the entries from the bottom up, as last raised
  } stacking_;
  bool syncing_ = false;
  bool fontsApplied_ = false;
  bool closed_ = false;  // the close request has run: no more events reach the model
};

}  // namespace view
