#include "window_player.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include "layout_rules.h"
#include "qt/board_widget.h"

namespace {

constexpr int kLogLines = 40;
constexpr int kMaxDepth = 3;
// Inputs a box gets before the player closes it with Escape, and before it is closed for them.
constexpr int kBoxPatience = 60;
constexpr int kBoxLimit = 80;
// How often a player presses Enter as soon as a question of real play comes up or is hinted.
constexpr int kImpatiencePercent = 40;
// How often a step starts an errand (below), and the Tabs an errand spends to reach a control.
constexpr unsigned kErrandPercent = 2;
// ... and while the title shows: it lasts three ticks.
constexpr unsigned kTitleErrandPercent = 40;
constexpr int kMaxTabs = 14;

using KeyChoice = WindowPlayer::KeyChoice;

// Every key of the game and of its controls: the arrows, Tab both ways, Space, Enter, Escape,
// the lists' keys, digits for the count box, the shortcuts and the boxes' mnemonics, 熟語帳's key,
// the zoom keys and full screen.
const std::vector<KeyChoice>& keys() {
  static const std::vector<KeyChoice> list = [] {
    std::vector<KeyChoice> k{{Qt::Key_Left, {}, 5},
                             {Qt::Key_Up, {}, 5},
                             {Qt::Key_Right, {}, 5},
                             {Qt::Key_Down, {}, 5},
                             {Qt::Key_Tab, {}, 6},
                             {Qt::Key_Backtab, Qt::ShiftModifier, 4},
                             {Qt::Key_Space, {}, 7},
                             {Qt::Key_Return, {}, 5},
                             {Qt::Key_Enter, {}, 1},
                             {Qt::Key_Escape, {}, 3},
                             {Qt::Key_Home, {}, 1},
                             {Qt::Key_End, {}, 1},
                             {Qt::Key_PageDown, {}, 1},
                             {Qt::Key_F4, {}, 1},
                             {Qt::Key_Down, Qt::AltModifier, 1},
                             {Qt::Key_H, {}, 2},
                             {Qt::Key_R, {}, 2},
                             {Qt::Key_A, {}, 2},
                             {Qt::Key_N, {}, 2},
                             {Qt::Key_S, {}, 1},
                             {Qt::Key_E, {}, 1},
                             {Qt::Key_F1, {}, 1},
                             {Qt::Key_Y, {}, 1},
                             {Qt::Key_Backspace, {}, 1},
                             {Qt::Key_J, {}, 2},
                             {Qt::Key_F11, {}, 1},
                             {Qt::Key_Plus, Qt::ControlModifier, 1},
                             {Qt::Key_Equal, Qt::ControlModifier, 1},
                             {Qt::Key_Minus, Qt::ControlModifier, 1},
                             {Qt::Key_0, Qt::ControlModifier, 1}};
    for (int d = 0; d <= 9; ++d) k.push_back({Qt::Key(Qt::Key_0 + d), {}, 1});
    return k;
  }();
  return list;
}

// What a player looks up in 熟語帳: kana either way (the search folds them), a kanji, a word of a
// meaning, and a letter that matches nothing.
const QStringList kSearches{QStringLiteral("いち"), QStringLiteral("イチ"), QStringLiteral("しん"),
                            QStringLiteral("一"),   QStringLiteral("心"),   QStringLiteral("こと"),
                            QStringLiteral("意味"), QStringLiteral("ー"),   QStringLiteral("q")};

bool within(const QWidget* outer, const QWidget* w) {
  return outer && w && (outer == w || outer->isAncestorOf(w));
}

// Tooltips open windows of their own after a wall-clock pause: left out, so that a seed plays
// the same way however fast the machine is.
class NoToolTips : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::ToolTip; }
};

}  // namespace

WindowPlayer::WindowPlayer(quint32 seed)
    : rng_(seed),
      dice_(~seed),
      seed_(seed),
      scene_(false, seed),
      boxes_(scene_.host),
      oracle_(scene_, acts_) {
  static NoToolTips noToolTips;
  qApp->installEventFilter(&noToolTips);
  // A seed before this one may have copied text, which the text boxes' menus would offer to
  // paste: each seed starts with an empty clipboard, so that it plays alone as in a range.
  QGuiApplication::clipboard()->clear();
  QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
  boxes_.whileOpen = [this](QWidget& modal) { whileOpen(modal); };
  scene_.host.onPump = [this] {
    // The real program syncs the widgets around each pump, and input waiting in the queue
    // arrives there.
    if (starting_ || busy()) return;
    scene_.view->sync();
    if (depth_ < kMaxDepth && chance(15)) randomInput();
    if (scene_.view) scene_.view->sync();
  };
  start();
}

WindowPlayer::~WindowPlayer() {
  scene_.host.onPump = nullptr;
}

void WindowPlayer::start() {
  view::MainView* view = scene_.view.get();
  // Ticks come from the player alone, never from the wall clock.
  for (QTimer* t : view->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
    t->blockSignals(true);
  QApplication::setActiveWindow(view);
  if (!QTest::qWaitForWindowActive(view)) qFatal("the window did not become active");
  boxes_.attach(
      view,
      [this] {
        if (scene_.view) scene_.view->sync();
      },
      [this] { return scene_.view ? scene_.view->viewport().scale() : 1.0; });
  oracle_.attach();
  names_.clear();
  for (ui::Control* c : scene_.form->AllControls())
    if (QWidget* w = scene_.widget(*c)) names_.insert(w, c->name);
  names_.insert(view, QStringLiteral("window"));
  names_.insert(view->board(), QStringLiteral("board"));
  names_.insert(scene_.grades(), QStringLiteral("grade list"));
  for (const QString& mode : {QStringLiteral("本番"), QStringLiteral("練習")})
    names_.insert(scene_.modeButton(mode), mode);
  names_.insert(scene_.soundBox(), QStringLiteral("sound"));
  pointer_ = view->mapToGlobal(QPoint(view->width() / 2, view->height() / 2));
  movePointer(pointer_);
}

QString WindowPlayer::play(int events) {
  limit_ = events;
  while (!busy()) step();
  return fault_;
}

void WindowPlayer::step() {
  acts_.clear();
  oracle_.beforeStep();
  const Moment before = moment();
  giveKeyboard();
  if (impatient_) {
    impatient_ = false;
    pressKey({Qt::Key_Return, {}, 0});
    ++stats_.impatient;
  } else if (!errandStep()) {
    if (!campaign_ && chance(1)) campaign_ = 40 + roll(200);
    if (campaign_ > 0) --campaign_;
    if (campaign_ > 0 && chance(70))
      playOn();
    else
      randomInput();
  }
  if (!fault_.isEmpty()) return;
  noteQuestionComing(before);
  const QStringList faults = oracle_.afterStep(acts_);
  if (!faults.isEmpty()) fail(faults);
}

// The desktop gives the keyboard to a box when it opens, and back to the window below it when it
// closes.
void WindowPlayer::giveKeyboard() {
  QWidget* modal = QApplication::activeModalWidget();
  QWidget* active = modal ? modal : scene_.view.get();
  if (QApplication::activeWindow() != active) QApplication::setActiveWindow(active);
}

void WindowPlayer::randomInput() {
  giveKeyboard();
  QWidget* modal = QApplication::activeModalWidget();
  const bool popup = QApplication::activePopupWidget() != nullptr;
  const bool canRestart = depth_ == 0 && !modal && !popup;
  // Text goes to a box or the secondary window with a field to type in (the search of 熟語帳),
  // to whichever of its widgets has the keys.
  bool canType = false;
  if (modal)
    for (QLineEdit* field : modal->findChildren<QLineEdit*>()) canType |= field->isVisible();
  const int weights[] = {
      140, 220, 30, 10, 50, 80, 400, canRestart ? 3 : 0, canRestart ? 3 : 0, canType ? 40 : 0};
  int total = 0;
  for (int w : weights) total += w;
  int r = roll(total);
  int kind = 0;
  while (r >= weights[kind]) r -= weights[kind++];
  switch (kind) {
    case 0:
      tick();
      return;
    case 1:
      pointerInput(Act::Click);
      return;
    case 2:
      pointerInput(Act::DoubleClick);
      return;
    case 3:
      pointerInput(Act::RightClick);
      return;
    case 4:
      pointerInput(Act::Wheel);
      return;
    case 5:
      pointerInput(Act::Move);
      return;
    case 6:
      keyInput();
      return;
    case 7:
      restart();
      return;
    case 8:
      resize();
      return;
    default:
      type();
      return;
  }
}

WindowPlayer::Moment WindowPlayer::moment() const {
  const TForm1& f = *scene_.form;
  Moment m;
  m.live = !f.Renshu && f.Kaitothu && !f.GiveUp && f.WaitingTileUp();
  m.question = f.Mondai;
  m.hinted = f.IsShowHint;
  return m;
}

// A question that comes up with moves already counted (a hint taken, or one taken up again from
// a saved game or from before practice) but nothing slid is where Enter must still wait: a
// player who tries to judge at once finds it far sooner than one pressing keys at random.
void WindowPlayer::noteQuestionComing(const Moment& before) {
  const Moment now = moment();
  const bool coming = now.live && (!before.live || now.question != before.question ||
                                   (now.hinted && !before.hinted));
  if (coming && dice_.bounded(100u) < kImpatiencePercent) impatient_ = true;
}

bool WindowPlayer::errandStep() {
  // Many press a key to get past a title: the keys then meet a question nobody has seen.
  const unsigned percent = scene_.form->Title ? kTitleErrandPercent : kErrandPercent;
  if (errand_.empty() && dice_.bounded(100u) < percent) startErrand();
  while (!errand_.empty()) {
    const ErrandInput next = errand_.front();
    errand_.pop_front();
    switch (next()) {
      case Errand::Sent:
        return true;
      case Errand::Skipped:
        break;
      case Errand::Abandoned:
        errand_.clear();
        return false;
    }
  }
  return false;
}

bool WindowPlayer::boxOrListOpen() const {
  return QApplication::activeModalWidget() || QApplication::activePopupWidget();
}

WindowPlayer::ErrandInput WindowPlayer::errandKey(Qt::Key key) {
  return [this, key] {
    if (boxOrListOpen()) return Errand::Abandoned;
    pressKey({key, {}, 0});
    return Errand::Sent;
  };
}

WindowPlayer::ErrandInput WindowPlayer::errandClickMode(bool practice) {
  return [this, practice] {
    const TForm1& f = *scene_.form;
    const ui::Control& c = practice ? f.RadioButtonRenshu : f.RadioButtonHonban;
    QWidget* w = scene_.widget(c);
    if (boxOrListOpen() || !w || !w->isVisible()) return Errand::Abandoned;
    clickOn(c);
    return Errand::Sent;
  };
}

// Tab until the grade list has the keys (Skipped once it has), as a player reaches it without
// the mouse.
WindowPlayer::ErrandInput WindowPlayer::errandTabToGrades() {
  return [this] {
    if (boxOrListOpen()) return Errand::Abandoned;
    if (QApplication::focusWidget() == scene_.grades()) return Errand::Skipped;
    pressKey({Qt::Key_Tab, {}, 0});
    return Errand::Sent;
  };
}

// The keys that step a list, pressed on the closed grade list only: elsewhere they are other
// controls' keys, which the random keys press already.
WindowPlayer::ErrandInput WindowPlayer::errandGradeKey(Qt::Key key) {
  return [this, key] {
    if (boxOrListOpen() || QApplication::focusWidget() != scene_.grades()) return Errand::Abandoned;
    pressKey({key, {}, 0});
    return Errand::Sent;
  };
}

WindowPlayer::ErrandInput WindowPlayer::errandClickFinishedBoard(int tile) {
  return [this, tile] {
    const TForm1& f = *scene_.form;
    if (boxOrListOpen() || f.Title || f.BoardTakesMoves()) return Errand::Abandoned;
    clickOnTile(tile);
    return Errand::Sent;
  };
}

WindowPlayer::ErrandInput WindowPlayer::errandWheelOnGrades(int steps) {
  return [this, steps] {
    QWidget* grades = scene_.grades();
    if (boxOrListOpen() || !grades->isVisible()) return Errand::Abandoned;
    const QPoint at = grades->mapToGlobal(grades->rect().center());
    pointerAt(Act::Move, at, 0);
    pointerAt(Act::Wheel, at, steps);
    return Errand::Sent;
  };
}

// What a player sets out to do now and then, a few inputs long: each reaches a state that random
// inputs reach seldom, and tries there what must not change the game.
void WindowPlayer::startErrand() {
  const bool live = moment().live;
  if (scene_.form->Title) {  // Space to get past the title, and the arrows, as impatient hands do
    static constexpr Qt::Key kTitleKeys[]{Qt::Key_Space, Qt::Key_Return, Qt::Key_Left,
                                          Qt::Key_Up,    Qt::Key_Right,  Qt::Key_Down};
    for (int i = 1 + dice_.bounded(3u); i > 0; --i)
      errand_.push_back(errandKey(kTitleKeys[dice_.bounded(quint32(std::size(kTitleKeys)))]));
    ++stats_.errands;
    return;
  }
  switch (dice_.bounded(5u)) {
    case 0:  // a hint, then judge at once
      if (live) errand_ = {errandKey(Qt::Key_H), errandKey(Qt::Key_Return)};
      break;
    case 1:  // practice for a while and back, then judge at once
      if (!live) break;
      if (dice_.bounded(2u)) errand_.push_back(errandKey(Qt::Key_H));
      errand_.push_back(errandClickMode(true));
      errand_.push_back(errandClickMode(false));
      errand_.push_back(errandKey(Qt::Key_Return));
      break;
    case 2: {  // the grade list by keys
      static constexpr Qt::Key kListKeys[]{Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                           Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
      for (int i = 0; i < kMaxTabs; ++i) errand_.push_back(errandTabToGrades());
      for (int i = 1 + dice_.bounded(3u); i > 0; --i)
        errand_.push_back(errandGradeKey(kListKeys[dice_.bounded(quint32(std::size(kListKeys)))]));
      break;
    }
    case 3:  // the wheel over the grade list
      for (int i = 1 + dice_.bounded(2u); i > 0; --i)
        errand_.push_back(errandWheelOnGrades(dice_.bounded(2u) ? 1 : -1));
      break;
    default:  // a finished board clicked, as if it were still live
      if (scene_.form->BoardTakesMoves()) break;
      for (int i = 1 + dice_.bounded(2u); i > 0; --i)
        errand_.push_back(errandClickFinishedBoard(static_cast<int>(dice_.bounded(16u))));
      break;
  }
  if (!errand_.empty()) ++stats_.errands;
}

// A player who knows the answer: undoes the scramble tile by tile with the mouse, drops the
// waiting tile and sets the next question, so that stages, games and records are reached. It
// reads the model to choose its move, as a player reads the board; the oracle never does.
void WindowPlayer::playOn() {
  const TForm1& f = *scene_.form;
  if (QApplication::activePopupWidget() || QApplication::activeModalWidget() || f.Renshu) {
    randomInput();
    return;
  }
  const bool waitingUp = f.PanelMoji[f.Ban.OutPanelNo].y < 0;
  if (!f.Kaitothu || !waitingUp || f.GiveUp) {
    if (f.BtnShutudai.enabled && f.Timer1.interval >= 1000 && chance(50))
      clickOn(f.BtnShutudai);
    else
      tick();
    return;
  }
  const int level = std::clamp(f.Level, 0, 100);
  std::array<int, 16> cells{};
  std::copy(f.Ban.ShutudaiPanelNo.begin(), f.Ban.ShutudaiPanelNo.end(), cells.begin());
  int undone = 0;
  for (; undone <= level; ++undone) {
    bool same = true;
    for (int c = 0; c < 16; ++c) same = same && f.Ban.Map[c].No == cells[c];
    if (same || undone == level) break;
    const int k = level - 1 - undone;
    std::replace(cells.begin(), cells.end(), f.Ban.MovePanelNo[k], -1);
    cells[f.Ban.OldSpaceNo[k]] = f.Ban.MovePanelNo[k];
  }
  bool same = true;
  for (int c = 0; c < 16; ++c) same = same && f.Ban.Map[c].No == cells[c];
  if (!same) {
    if (f.BtnRepeat.enabled)
      clickOn(f.BtnRepeat);
    else
      randomInput();
    return;
  }
  clickOnTile(undone == level ? f.Ban.OutPanelNo : f.Ban.MovePanelNo[level - 1 - undone]);
}

void WindowPlayer::clickOn(const ui::Control& control) {
  QWidget* w = scene_.widget(control);
  Act act;
  act.kind = Act::Click;
  act.to = w->mapToGlobal(w->rect().center());
  act.under = w;
  click(act);
}

// At the tile's place worked out from the window's size and its designed place, not where its
// widget stands: the oracle checks that the click reached that tile.
void WindowPlayer::clickOnTile(int tile) {
  Act act;
  act.kind = Act::Click;
  act.aimedTile = tile;
  // The centre half the time, else anywhere on the tile: a hit area that did not grow with the
  // tile shows near its edges first.
  const QPointF fraction =
      chance(50) ? QPointF(0.5, 0.5) : QPointF(roll(101) / 100.0, roll(101) / 100.0);
  act.to = layout_rules::tilePoint(scene_, tile, fraction);
  QWidget* view = scene_.view.get();
  act.under = view->childAt(view->mapFromGlobal(act.to));
  if (!act.under) act.under = view;
  click(act);
}

void WindowPlayer::click(Act act) {
  QWidget* w = act.under;
  act.underEnabled = w->isEnabled();
  act.where = describe(w);
  deliver(act, [this, act] {
    movePointer(act.to);
    QWindow* window = scene_.view->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, window->mapFromGlobal(act.to));
  });
  ++stats_.clicks;
}

void WindowPlayer::tick() {
  Act act;
  // The timer runs inside boxes too, but not without end inside boxes opened by ticks.
  const bool runs = scene_.form->Timer1.enabled && depth_ < kMaxDepth;
  act.kind = runs ? Act::Tick : Act::Rest;
  deliver(act, [this, runs] {
    if (runs) scene_.tick();
  });
  if (runs) ++stats_.ticks;
}

// A point in the drop-down or the box when one is open (mostly), else in the window; on one of
// its controls more often than not.
QPoint WindowPlayer::randomPoint(QWidget* top) {
  QList<QWidget*> parts;
  for (QWidget* w : top->findChildren<QWidget*>())
    if (w->isVisible() && w->width() > 0 && w->height() > 0) parts << w;
  QWidget* area = !parts.isEmpty() && chance(60) ? parts[roll(parts.size())] : top;
  QRect r(area->mapToGlobal(QPoint(0, 0)), area->size());
  r &= QRect(top->mapToGlobal(QPoint(0, 0)), top->size());
  if (r.isEmpty()) r = QRect(top->mapToGlobal(QPoint(0, 0)), top->size());
  return r.topLeft() + QPoint(roll(r.width()), roll(r.height()));
}

QWidget* WindowPlayer::topAt(const QPoint& global) const {
  for (QWidget* w : {QApplication::activePopupWidget(), QApplication::activeModalWidget()})
    if (w && w->isVisible() && QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).contains(global))
      return w;
  return scene_.view.get();
}

void WindowPlayer::pointerInput(Act::Kind kind) {
  QWidget* top = scene_.view.get();
  if (QWidget* popup = QApplication::activePopupWidget(); popup && chance(75))
    top = popup;
  else if (QWidget* modal = QApplication::activeModalWidget(); modal && chance(75))
    top = modal;
  const QPoint to = randomPoint(top);
  pointerAt(kind, to, chance(50) ? 1 : -1);
}

void WindowPlayer::pointerAt(Act::Kind kind, const QPoint& to, int wheelSteps) {
  Act act;
  act.kind = kind;
  act.to = to;
  // The input lands in the uppermost window at that point, and there on the widget under it.
  QWidget* top = topAt(act.to);
  // QTest takes a window's point (0,0) for "the middle of the window".
  if (top->mapFromGlobal(act.to).isNull()) act.to += QPoint(1, 0);
  act.under = top->childAt(top->mapFromGlobal(act.to));
  if (!act.under) act.under = top;
  act.underEnabled = act.under && act.under->isEnabled();
  act.where = describe(act.under);
  act.wheelSteps = wheelSteps;
  QPointer<QWidget> target(top);
  deliver(act, [this, act, target] {
    movePointer(act.to);
    if (!target || !target->windowHandle()) return;
    QWindow* w = target->windowHandle();
    const QPoint local = w->mapFromGlobal(act.to);
    switch (act.kind) {
      case Act::Click:
        QTest::mouseClick(w, Qt::LeftButton, {}, local);
        break;
      case Act::DoubleClick:
        QTest::mouseDClick(w, Qt::LeftButton, {}, local);
        break;
      case Act::RightClick:
        whenMenuOpens();
        QTest::mouseClick(w, Qt::RightButton, {}, local);
        break;
      case Act::Wheel: {
        // As the platform delivers it: to the window, which finds the widget under the pointer
        // (or the open drop-down). Like the mouse and the keys, it never reaches a window that a
        // box blocks.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !within(modal, target) && !QApplication::activePopupWidget()) break;
        QWheelEvent e(local, act.to, QPoint(), QPoint(0, 120 * act.wheelSteps), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(w, &e);
        break;
      }
      default:
        break;
    }
  });
  switch (kind) {
    case Act::Wheel:
      ++stats_.wheels;
      break;
    case Act::Move:
      ++stats_.moves;
      break;
    default:
      ++stats_.clicks;
      break;
  }
}

void WindowPlayer::movePointer(const QPoint& global) {
  pointer_ = global;
  // The platform's own pointer: Qt sends the moves, the enter and leave events from it.
  QCursor::setPos(global);
  QCoreApplication::processEvents();
}

void WindowPlayer::keyInput() {
  int total = 0;
  for (const KeyChoice& k : keys()) total += k.weight;
  int r = roll(total);
  size_t i = 0;
  while (r >= keys()[i].weight) r -= keys()[i++].weight;
  pressKey(keys()[i]);
}

void WindowPlayer::pressKey(const KeyChoice& choice) {
  Act act;
  act.kind = Act::Key;
  act.key = choice.key;
  act.modifiers = choice.modifiers;
  act.where = describe(QApplication::focusWidget());
  const bool windowKey = layout_rules::isWindowKey(act);
  deliver(act, [this, choice, windowKey] {
    // To the window that has the keyboard, as the platform sends them: an open drop-down or
    // menu takes them from there.
    QWidget* modal = QApplication::activeModalWidget();
    QTest::keyClick((modal ? modal : scene_.view.get())->windowHandle(), choice.key,
                    choice.modifiers);
    // The desktop carries out a size asked for by the window before the next input.
    if (windowKey) QCoreApplication::processEvents();
  });
  ++stats_.keys;
  if (windowKey) ++stats_.windowKeys;
}

// Typed into the focused field as a player types, or composed in an input method first: the
// unfinished text, then the finished one.
void WindowPlayer::type() {
  Act act;
  act.kind = Act::Type;
  act.typed = kSearches[roll(kSearches.size())];
  act.composed = chance(40);
  QWidget* modal = QApplication::activeModalWidget();
  act.where = describe(modal ? modal->focusWidget() : nullptr);
  deliver(act, [act, modal = QPointer<QWidget>(modal)] {
    QWidget* field = modal ? modal->focusWidget() : nullptr;
    if (!field) return;
    if (!act.composed) {
      // Kana have no key of their own: each character comes as the text of a key press.
      for (QChar c : act.typed) QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, c, {});
      return;
    }
    QInputMethodEvent composing(act.typed, {});
    QCoreApplication::sendEvent(field, &composing);
    if (!modal || !modal->focusWidget()) return;
    QInputMethodEvent done;
    done.setCommitString(act.typed);
    QCoreApplication::sendEvent(modal->focusWidget(), &done);
  });
  ++stats_.typed;
}

void WindowPlayer::restart() {
  Act act;
  act.kind = Act::Restart;
  deliver(act, [this] {
    starting_ = true;
    scene_.close();
    scene_.open();
    starting_ = false;
    start();
  });
  ++stats_.restarts;
}

// The window's frame dragged to a size, or the window maximised and back, as the desktop asks
// for it: the window takes the size it allows, and play goes on at that size.
void WindowPlayer::resize() {
  Act act;
  QWidget* view = scene_.view.get();
  if (view->isMaximized() || view->isFullScreen() || chance(70)) {
    act.kind = Act::Resize;
    act.size = QSize(400 + roll(1200), 400 + roll(900));
  } else {
    act.kind = Act::Maximise;
  }
  deliver(act, [this, act] {
    QWidget* view = scene_.view.get();
    if (act.kind == Act::Maximise) {
      view->showMaximized();
    } else {
      // A window full screen or maximised has no frame to drag: the desktop restores it first.
      if (view->isMaximized() || view->isFullScreen()) view->showNormal();
      view->resize(act.size);
    }
    QCoreApplication::processEvents();
  });
  ++stats_.resizes;
}

void WindowPlayer::whileOpen(QWidget& modal) {
  QPointer<QWidget> box(&modal);
  ++stats_.boxes;
  oracle_.boxOpened(modal);
  for (int inputs = 0; box && box->isVisible(); ++inputs) {
    if (busy() || inputs >= kBoxLimit) {
      // The run is over (or the player gave up on this box): it is closed for them.
      if (auto* dialog = qobject_cast<QDialog*>(box.data())) dialog->done(QDialog::Rejected);
      if (!busy()) ++stats_.forcedCloses;
      return;
    }
    if (inputs >= kBoxPatience) {
      Act act;
      act.kind = Act::Key;
      act.key = Qt::Key_Escape;
      act.where = describe(QApplication::focusWidget());
      deliver(act, [box] {
        if (box && box->windowHandle()) QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
      });
      continue;
    }
    randomInput();
  }
}

// Some context menus (a scroll bar's) run their own event loop: the player works them from there
// until they close.
void WindowPlayer::whenMenuOpens() {
  QTimer::singleShot(0, [this] {
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    for (int inputs = 0; menu && menu->isVisible(); ++inputs) {
      if (busy() || inputs >= kBoxLimit) {
        menu->close();
        return;
      }
      randomInput();
    }
  });
}

void WindowPlayer::deliver(Act act, const std::function<void()>& send) {
  act.depth = depth_;
  act.focus = scene_.view->focusWidget();
  act.focusChosen = oracle_.focusChosen();
  act.gradesOpen = oracle_.gradesOpen();
  act.popupOpen = QApplication::activePopupWidget() != nullptr;
  act.modalOpen = QApplication::activeModalWidget() != nullptr;
  act.from = pointer_;
  if (act.kind != Act::Click && act.kind != Act::DoubleClick && act.kind != Act::RightClick &&
      act.kind != Act::Wheel && act.kind != Act::Move)
    act.to = pointer_;
  acts_ << act;
  note(act.text());
  oracle_.beforeEvent(act);
  ++stats_.events;
  if (depth_ > 0) ++stats_.nested;
  ++depth_;
  send();
  --depth_;
  if (!fault_.isEmpty() || !scene_.view) return;
  const QStringList faults = oracle_.afterEvent(act);
  if (!faults.isEmpty()) fail(faults);
}

QString WindowPlayer::describe(QWidget* w) const {
  if (!w) return QStringLiteral("nothing");
  for (QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget()) {
    if (auto it = names_.find(p); it != names_.end()) return it.value();
    if (p == scene_.countBox()) return QStringLiteral("count box");
    if (p == scene_.grades()->view()->window()) return QStringLiteral("grade drop-down");
  }
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return QStringLiteral("button ") + b->text();
  const QString name = w->accessibleName();
  return QString::fromLatin1(w->metaObject()->className()) +
         (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
}

void WindowPlayer::note(const QString& what) {
  log_ << QStringLiteral("%1 %2%3")
              .arg(stats_.events + 1, 7)
              .arg(QString(depth_ * 2, QLatin1Char(' ')), what);
  if (log_.size() > kLogLines) log_.removeFirst();
  // Every input as it goes out, for a run that hangs instead of failing.
  static const bool trace = qEnvironmentVariableIsSet("KUMINARABE_RANDOM_WINDOW_TRACE");
  if (trace) qInfo("%s", qPrintable(log_.last()));
}

void WindowPlayer::fail(const QStringList& faults) {
  fault_ = QStringLiteral(
               "random window play, seed %1, after input %2:\n  %3\ninputs before it (indented: "
               "inside a pump or a box):\n%4")
               .arg(seed_)
               .arg(stats_.events)
               .arg(faults.join(QStringLiteral("\n  ")), log_.join(QLatin1Char('\n')));
}
