#include "window_oracle.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>

#include "../box_rules.h"
#include "../window_scene.h"
#include "layout_rules.h"
#include "qt/board_widget.h"
#include "qt/control_widgets.h"
#include "qt/form2_dialog.h"
#include "qt/window_zoom.h"

namespace {

// The countdown of a result picture, in ticks; the game-clear picture has none.
constexpr int kPictureTicks = 5;
const QString kGameClearPicture = QStringLiteral("GameClear.png");

// The tiles' colours: plain, and one for each idiom's row once a hint colours them.
constexpr QRgb kPlainTile = 0xFFFFF8DC;
constexpr std::array<QRgb, 4> kIdiomColours{0xFFFFB6C1, 0xFF7FFF00, 0xFF87CEFA, 0xFFFFFACD};
constexpr int kHintCharge = 10;

bool isArrow(const Act& a) {
  return a.isKey(Qt::Key_Left) || a.isKey(Qt::Key_Right) || a.isKey(Qt::Key_Up) ||
         a.isKey(Qt::Key_Down);
}

bool takesFocus(const QWidget* w) {
  return w && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
         !w->focusProxy();
}

bool isResultPicture(const QString& image) {
  return image == QLatin1String("seikai.png") || image == QLatin1String("fuseikai.png") ||
         image == kGameClearPicture;
}

bool hasGap(const std::array<int, 16>& cells) {
  return std::find(cells.begin(), cells.end(), -1) != cells.end();
}

bool within(const QWidget* outer, const QWidget* w) {
  return outer && w && (outer == w || outer->isAncestorOf(w));
}

}  // namespace

WindowOracle::WindowOracle(WindowScene& scene, const QList<Act>& acts)
    : scene_(scene), acts_(acts), notebook_(scene) {}

QWidget* WindowOracle::widget(const ui::Control& control) const {
  return scene_.widget(control);
}

void WindowOracle::attach() {
  picture_ = widget(scene_.form->ImgTitle);
  picture_->installEventFilter(this);
  pictureImage_.clear();
  focus_ = nullptr;
  focusChosen_ = false;
  context_ = PlayContext{};
  last_ = before_ = read();
  slid_ = false;
  hintTaken_ = false;
  heldFor_ = nullptr;
  laidOutAt_ = scene_.view->size();
  befores_.clear();
}

bool WindowOracle::focusChosen() const {
  return focusChosen_ && focus_ == scene_.view->focusWidget();
}

bool WindowOracle::gradesOpen() const {
  return scene_.grades()->view()->isVisible();
}

WindowOracle::Game WindowOracle::read() const {
  const TForm1& f = *scene_.form;
  Game g;
  g.kyu = f.Kyu;
  g.stage = f.Stage;
  g.total = f.TotalCount;
  g.moves = f.PanelMoveCount;
  g.renshu = f.Renshu;
  g.gameClear = f.GameClear;
  g.title = f.Title;
  g.giveUp = f.GiveUp;
  g.replay = f.KaitoShowing;
  const bool waitingUp =
      f.Ban.OutPanelNo >= 0 && f.Ban.OutPanelNo < 16 && f.PanelMoji[f.Ban.OutPanelNo].y < 0;
  g.solving = f.Kaitothu && waitingUp;
  QStringList parts(f.Mondai.begin(), f.Mondai.end());
  for (int no : f.Ban.ShutudaiPanelNo) parts << QString::number(no);
  std::copy(f.Ban.ShutudaiPanelNo.begin(), f.Ban.ShutudaiPanelNo.end(), g.start.begin());
  g.question = parts.join(QLatin1Char(' '));
  for (int c = 0; c < 16; ++c) g.cells[c] = f.Ban.Map[c].No;
  return g;
}

bool WindowOracle::finished(const Game& g) {
  return !g.title && (g.giveUp || !hasGap(g.cells) || (!g.renshu && g.stage == 0));
}

void WindowOracle::beforeEvent(const Act& act) {
  if (act.kind == Act::Tick && !pictureImage_.isEmpty()) ++pictureTicks_;
  pointer_ = act.to;
  hintLive_ << (widget(scene_.form->BtnHint)->isEnabled() && !act.modalOpen);
  Before b;
  b.size = scene_.view->size();
  b.fullScreen = scene_.view->isFullScreen();
  if (auto* secondary = qobject_cast<Form2Dialog*>(QApplication::activeModalWidget());
      secondary && !secondary->isFullScreen() && !secondary->isMaximized())
    b.secondary = secondary->size();
  if (layout_rules::isWindowKey(act)) b.game = gameSignature(*scene_.form, scene_.host);
  for (int c = 0; c < 16; ++c) b.cells[c] = scene_.form->Ban.Map[c].No;
  b.acts = static_cast<int>(acts_.size());
  const Game g = read();
  b.title = g.title;
  b.finished = finished(g);
  b.refusals = scene_.form->FinishedBoardRefusals();
  b.moves = g.moves;
  b.total = g.total;
  b.notebook = scene_.form->Jukugocho();
  befores_ << b;
}

void WindowOracle::follow(const Act& act) {
  const Game g = read();
  followBoard(act, g);
  followFocus(act, g);
  if (!g.renshu && !g.title && g.solving)
    real_ = Left{true, g.question, g.moves, g.total, slid_, hintTaken_, g.cells};
  last_ = g;
}

void WindowOracle::followBoard(const Act& act, const Game& g) {
  const bool backToReal = !g.renshu && !g.title && (last_.renshu || last_.title);
  // 熟語帳's practice drills the idioms missed last, and a short count may scramble them as the
  // question before it was: a new question all the same, on a board back at its start.
  const bool atStart = g.solving && g.moves == 0 && g.cells == g.start;
  const bool drilled = notebook_.practiceStarted() && g.renshu && atStart &&
                       (!last_.solving || last_.moves != 0 || last_.cells != g.cells);
  if (g.question != last_.question || backToReal || drilled) {
    // A question taken up again (back from practice, or at the title's end) is where the player
    // left it; any other is fresh.
    const bool again = !g.renshu && real_.known && g.question == real_.question;
    // A tile may already have slid in the pump that set the question.
    const bool slidSince = hasGap(g.cells) && g.cells != (again ? real_.cells : g.start);
    // The question the title showed stays when no saved game is taken up: what the player did
    // to it during the title counts.
    const bool kept = !again && !drilled && g.question == last_.question;
    slid_ = (again && real_.slid) || slidSince || (kept && slid_);
    hintTaken_ = (again && real_.hint) || (kept && hintTaken_);
    // Tiles may slide in the pump that took it up again, one for each input delivered there:
    // the move count and the total grow by them together.
    const int grew = g.moves - real_.moves;
    const int pumped = static_cast<int>(acts_.size()) - 1;
    const bool counted =
        grew == g.total - real_.total && (grew == 0 || (slidSince && grew > 0 && grew <= pumped));
    if (again && g.solving && backToReal && !counted) {
      pending_ << QStringLiteral(
                      "the question taken up again counts %1 moves, total %2; it was left at "
                      "%3, total %4")
                      .arg(g.moves)
                      .arg(g.total)
                      .arg(real_.moves)
                      .arg(real_.total);
    }
    // In practice only a count sets a question; the pump after it may already have judged it.
    if (g.renshu && (g.question != last_.question || drilled)) context_.practiceQuestionSet = true;
  } else if (hasGap(g.cells) && hasGap(last_.cells) && g.cells != last_.cells) {
    // A click on a tile both takes up the question again (after the count box was clicked, say)
    // and slides it; やり直し puts the tiles back where they started, and is no slide.
    if (g.cells == g.start && presses(act, scene_.form->BtnRepeat)) {
      slid_ = false;
    } else {
      slid_ = true;
      ++stepMoves_;
    }
  } else if (hasGap(last_.cells) && !hasGap(g.cells) && !g.giveUp && !g.replay) {
    ++stepMoves_;  // the drop
    ++stepDrops_;
  }
  // Taken on the question on the board now: a hint pressed in the pump of a new question is
  // for that one.
  // Practice starts asking for a count (a question set on the way there was real play's), unless
  // 熟語帳's practice set its question at once.
  if (g.renshu && !last_.renshu)
    context_.practiceQuestionSet = notebook_.practiceStarted() && g.question != last_.question;
  if (!hintLive_.isEmpty() && hintLive_.last() && g.solving && !g.giveUp &&
      presses(act, scene_.form->BtnHint))
    hintTaken_ = true;
  const bool pressed =
      act.kind == Act::Click || act.kind == Act::DoubleClick || act.kind == Act::RightClick;
  // A box blocks the window under it: a press there reaches nothing.
  if (pressed && !act.modalOpen && act.underEnabled && act.under == scene_.countBox()) {
    context_.practiceQuestionSet = false;
  }
}

void WindowOracle::followFocus(const Act& act, const Game& g) {
  QWidget* view = scene_.view.get();
  QWidget* now = view->focusWidget();
  QWidget* was = focus_.data();
  // The player's own move, even one that came back where it started (the question went live and
  // sent the keys to the board, then Tab in its pump walked on).
  bool chosen = false;
  {
    const bool walked = act.isKey(Qt::Key_Tab) || act.isKey(Qt::Key_Backtab);
    // A press on a control, or on a tile (the board takes the keys for it), or where a picture
    // over the board gave way to the pointer on its way there. The press may be an input still
    // under way, the one whose pump delivered this one.
    QWidget* board = scene_.view->board();
    const QRect boardRect(board->mapToGlobal(QPoint(0, 0)), board->size());
    const bool clicked = std::any_of(acts_.begin(), acts_.end(), [&](const Act& a) {
      if (!a.isClick() && a.kind != Act::RightClick) return false;
      if (a.under && (a.under == now || a.under->focusProxy() == now)) return true;
      return now == board && boardRect.contains(a.to);
    });
    // An arrow on a focused button walks to its neighbour: the other mode button, or the next
    // control in the Tab chain. A mode button switches the mode before it takes the focus, so
    // the pump of the switch may have sent the focus to the board on the way.
    const bool stepped =
        isArrow(act) && qobject_cast<QAbstractButton*>(act.focus.data()) &&
        (act.focus == was || (qobject_cast<QRadioButton*>(now) && act.focus != now));
    chosen = walked || clicked || stepped;
  }
  if (was && !chosen && view->isVisible()) {
    const QString fault = unexpectedFocus(act, g, was, now);
    if (!fault.isEmpty()) pending_ << fault;
  }
  if (now != was) focusChosen_ = chosen;
  if (now == view && was != view) heldFor_ = was;
  if (now != view) heldFor_ = nullptr;
  focus_ = now;
}

// Where the focus table sends the focus after this input, when it sends it anywhere; the fault
// when the focus is elsewhere.
QString WindowOracle::unexpectedFocus(const Act& act, const Game& g, QWidget* was,
                                      QWidget* now) const {
  QWidget* view = scene_.view.get();
  QWidget* board = scene_.view->board();
  QWidget* left = was == view ? heldFor_.data() : was;
  QWidget* nextQuestion = widget(scene_.form->BtnShutudai);
  // A click on a tile of a live board gives it the keys, even when a pump of the same input then
  // finished it (a drop, and a click there that the finished board refused).
  // (A picture over the board may give way to the pointer on its way to the click.)
  const QRect boardRect(board->mapToGlobal(QPoint(0, 0)), board->size());
  const bool clickedTile = std::any_of(acts_.begin(), acts_.end(), [&](const Act& a) {
    return a.isClick() &&
           (dynamic_cast<view::TileWidget*>(a.under.data()) || boardRect.contains(a.to));
  });
  const bool wentLive = g.solving && (!last_.solving || g.question != last_.question);
  const bool hid = left && left != view && !left->isVisible();
  const bool greyed = was != view && was->isVisible() && !was->isEnabled();
  // A question set and judged within the same input (a drop in its pump): it went live.
  if (now == board && g.question != last_.question) return {};
  QWidget* expected = now;
  QString why;
  if (wentLive) {
    expected = board;
    why = QStringLiteral("a question went live");
  } else if (g.renshu && !last_.renshu && scene_.countBox()) {
    expected = scene_.countBox();
    why = QStringLiteral("practice asks for a count");
  } else if (hid) {
    QWidget* used = usedBy(act);
    expected = g.solving || !takesFocus(used) ? board : used;
    why = QStringLiteral("the focused control hid");
  } else if (finished(g) && (was == board || clickedTile) &&
             (now == board || now == nextQuestion || (clickedTile && now == was))) {
    // A finished board hands the keys to ［出題］ once it takes them (a moment later, after the
    // verdict is told); until then they stay. A click on a tile of a finished board leaves them
    // where they were.
    expected = now;
    why = QStringLiteral("the board finished");
  } else if (finished(g) && was == board) {
    expected = nextQuestion;
    why = QStringLiteral("the board finished");
  } else if (greyed || now == view) {
    // Held for a control that greyed out (it may have come back within the same input, as a
    // double click on 正解例 starts the replay and stops it).
    expected = view;
    why = QStringLiteral("the focused control greyed out");
  } else {
    expected = was;
    why = QStringLiteral("nothing moves the focus");
  }
  if (now == expected) return {};
  const auto name = [](QWidget* w) {
    if (!w) return QStringLiteral("nothing");
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) return b->text();
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') +
           w->accessibleName();
  };
  return QStringLiteral("the focus went from %1 to %2, but %3: the table says %4")
      .arg(name(was), name(now), why, name(expected));
}

QWidget* WindowOracle::usedBy(const Act& act) const {
  if (act.isClick()) return act.under;
  if (act.kind != Act::Key) return nullptr;
  for (const auto& bar : scene_.form->ButtonBar())
    if (presses(act, *bar.button) && act.focus != widget(*bar.button)) return widget(*bar.button);
  return act.focus;
}

bool WindowOracle::reachesShortcuts(const Act& a) const {
  if (a.kind != Act::Key || a.modalOpen || a.popupOpen || a.gradesOpen) return false;
  // The count box takes digits only: a letter passes it by.
  const bool letter = a.key >= Qt::Key_A && a.key <= Qt::Key_Z;
  return a.focus != scene_.countBox() || letter;
}

bool WindowOracle::presses(const Act& a, const ui::Button& button) const {
  QWidget* w = widget(button);
  // A press outside an open drop-down or menu only closes it; a double click's second press
  // then reaches the control.
  if (a.isClick() && a.under == w) return !a.popupOpen || a.kind == Act::DoubleClick;
  if (a.kind != Act::Key) return false;
  if (!button.shortcut.isEmpty() && reachesShortcuts(a) &&
      QKeySequence(a.key | a.modifiers) == QKeySequence(button.shortcut))
    return true;
  return (a.isKey(Qt::Key_Space) || a.isEnterKey()) && a.focus == w && a.focusChosen;
}

bool WindowOracle::pressesAny(const QList<Act>& acts, const ui::Button& button) const {
  return std::any_of(acts.begin(), acts.end(), [&](const Act& a) { return presses(a, button); });
}

QStringList WindowOracle::afterEvent(const Act& act) {
  follow(act);
  if (!hintLive_.isEmpty()) hintLive_.removeLast();
  const TForm1& f = *scene_.form;
  QStringList faults = std::exchange(pending_, {});
  faults += focusFaults();
  faults += boardViolations(f) + stateViolations(f, false);
  faults += windowKeyFaults(act);
  faults += secondaryZoomFaults(act);
  faults += aimFaults(act);
  faults += quietFaults(act);
  if (!befores_.isEmpty()) befores_.removeLast();
  if (scene_.view->size() != laidOutAt_) {
    faults += layout_rules::layoutFaults(scene_);
    laidOutAt_ = scene_.view->size();
  }
  notebook_.afterEvent();
  return faults;
}

void WindowOracle::boxOpened(QWidget& box) {
  notebook_.boxOpened(box);
  pending_ += boxFaults(box, scene_.view->viewport().scale());
}

// A zoom key with the secondary window in front steps that window, from the size it had.
QStringList WindowOracle::secondaryZoomFaults(const Act& act) const {
  if (!layout_rules::isZoomKey(act) || befores_.isEmpty() || act.popupOpen) return {};
  const QSize before = befores_.last().secondary;
  auto* secondary = qobject_cast<Form2Dialog*>(QApplication::activeModalWidget());
  if (!before.isValid() || !secondary || secondary->focusWidget() != QApplication::focusWidget())
    return {};
  const QSize expected = layout_rules::zoomedBy(
      act, before, secondary->viewport().designedAt(1),
      view::roomInside(secondary->screen()->availableGeometry().size(), view::frameOf(*secondary)));
  if (secondary->size() == expected) return {};
  return {QStringLiteral("%1 took the secondary window from %2x%3 to %4x%5; the step is %6x%7")
              .arg(QKeySequence(act.key | act.modifiers).toString())
              .arg(before.width())
              .arg(before.height())
              .arg(secondary->width())
              .arg(secondary->height())
              .arg(expected.width())
              .arg(expected.height())};
}

// The window's own keys, when they reached the window (no box, drop-down or menu took them).
QStringList WindowOracle::windowKeyFaults(const Act& act) const {
  if (!layout_rules::isWindowKey(act) || befores_.isEmpty()) return {};
  if (act.modalOpen || act.popupOpen || act.gradesOpen) return {};
  const Before& b = befores_.last();
  QWidget* view = scene_.view.get();
  const QScreen* screen = view->screen();
  const QSizeF designed(scene_.form->Form.clientWidth, scene_.form->Form.clientHeight);
  const QString key = QKeySequence(act.key | act.modifiers).toString();
  QStringList faults;
  if (layout_rules::isZoomKey(act)) {
    const QSize expected = layout_rules::zoomedBy(
        act, b.size, designed,
        view::roomInside(screen->availableGeometry().size(), view::frameOf(*view)));
    if (view->size() != expected || view->isFullScreen() || view->isMaximized()) {
      faults << QStringLiteral("%1 took the %2x%3 window to %4x%5%6; the step is %7x%8")
                    .arg(key)
                    .arg(b.size.width())
                    .arg(b.size.height())
                    .arg(view->width())
                    .arg(view->height())
                    .arg(view->isFullScreen() || view->isMaximized()
                             ? QStringLiteral(" (still full screen or maximised)")
                             : QString())
                    .arg(expected.width())
                    .arg(expected.height());
    }
  } else if (act.isKey(Qt::Key_F11) || b.fullScreen) {
    // F11 goes full screen and back; Escape only leaves it.
    const bool full = act.isKey(Qt::Key_F11) && !b.fullScreen;
    if (view->isFullScreen() != full || (full && view->size() != screen->size())) {
      faults << QStringLiteral("%1 %2: the window is %3x%4, %5")
                    .arg(key, full ? QStringLiteral("went full screen")
                                   : QStringLiteral("left full screen"))
                    .arg(view->width())
                    .arg(view->height())
                    .arg(view->isFullScreen() ? QStringLiteral("full screen")
                                              : QStringLiteral("not full screen"));
    }
  }
  if (!b.game.isEmpty() && gameSignature(*scene_.form, scene_.host) != b.game)
    faults << QStringLiteral("%1 changed the game").arg(key);
  return faults;
}

// A click inside the scaled place of a tile lands on that tile (or on whatever covers it), and
// the tile takes it: one beside the gap slides, the waiting tile drops; any other sends the keys
// to the board.
QStringList WindowOracle::aimFaults(const Act& act) const {
  if (act.aimedTile < 0 || act.modalOpen || act.popupOpen || befores_.isEmpty()) return {};
  const Before& b = befores_.last();
  QWidget* tile = widget(scene_.form->PanelMoji[static_cast<size_t>(act.aimedTile)]);
  QWidget* under = act.under;
  const bool otherTile = under && under != tile && dynamic_cast<view::TileWidget*>(under);
  if (under == scene_.view.get() || under == scene_.view->board() || otherTile) {
    return {QStringLiteral("a click inside the scaled place of tile %1 fell on %2")
                .arg(act.aimedTile)
                .arg(act.where)};
  }
  // Inputs delivered inside the click may have done anything.
  if (under != tile || !act.underEnabled || acts_.size() != b.acts) return {};
  std::array<int, 16> cells{};
  for (int c = 0; c < 16; ++c) cells[c] = scene_.form->Ban.Map[c].No;
  const auto at = [&b](int no) {
    return static_cast<int>(std::find(b.cells.begin(), b.cells.end(), no) - b.cells.begin());
  };
  const int cell = at(act.aimedTile), gap = at(-1);
  const bool besideGap =
      cell < 16 && gap < 16 && std::abs(cell / 4 - gap / 4) + std::abs(cell % 4 - gap % 4) == 1;
  const bool waiting = cell == 16 && gap < 16;
  // Before a question (title, stage nought) and on a given-up board the tiles take no moves.
  const bool movable = (besideGap || waiting) && !before_.title && !before_.giveUp &&
                       !before_.gameClear && before_.solving && act.depth == 0;
  // A finished board refuses the click instead, and the keys stay where they were.
  const bool refused = b.finished && scene_.form->FinishedBoardRefusals() != b.refusals;
  const bool took =
      movable ? cells != b.cells
              : scene_.view->focusWidget() == scene_.view->board() || cells != b.cells || refused;
  if (took) return {};
  return {QStringLiteral("a click on tile %1 inside its scaled place did not reach it%2")
              .arg(act.aimedTile)
              .arg(movable ? QStringLiteral(": it stood beside the gap or waited above the board")
                           : QString())};
}

// Behind the title the keys play nothing and 熟語帳 records nothing (a click on the waiting tile
// may judge there, unrecorded); a press a finished board refused changes no count.
QStringList WindowOracle::quietFaults(const Act& act) const {
  if (befores_.isEmpty()) return {};
  const Before& b = befores_.last();
  const TForm1& f = *scene_.form;
  std::array<int, 16> cells{};
  for (int c = 0; c < 16; ++c) cells[c] = f.Ban.Map[c].No;
  QStringList faults;
  // (Clicks may slide tiles there, as designed, and R put them back: only the board's keys count.)
  const bool boardKey = isArrow(act) || act.isKey(Qt::Key_Space) || act.isEnterKey();
  if (b.title && boardKey && act.focus == scene_.view->board() && !act.modalOpen &&
      cells != b.cells)
    faults << QStringLiteral("%1 moved or dropped a tile behind the title").arg(act.text());
  if (b.title && f.Title && f.Jukugocho() != b.notebook)
    faults << QStringLiteral("熟語帳 recorded a question behind the title");
  // Only an input with nothing delivered inside it: a press in its pump may have set a question.
  const bool alone = acts_.size() == b.acts && act.depth == 0;
  if (alone && b.finished && f.FinishedBoardRefusals() != b.refusals &&
      (f.PanelMoveCount != b.moves || f.TotalCount != b.total)) {
    faults << QStringLiteral(
                  "%1, refused by the finished board, took the counts from %2 (total "
                  "%3) to %4 (total %5)")
                  .arg(act.text())
                  .arg(b.moves)
                  .arg(b.total)
                  .arg(f.PanelMoveCount)
                  .arg(f.TotalCount);
  }
  return faults;
}

QStringList WindowOracle::focusFaults() const {
  // Kept by Qt itself; the table's rule is in followFocus.
  // A box that has just closed keeps its focus widget until the desktop activates the window
  // below: that focus is nowhere.
  QWidget* w = QApplication::focusWidget();
  if (!w || !w->window()->isVisible() || (w->isVisible() && w->isEnabled())) return {};
  return {QStringLiteral("the focus is on a %1 widget (%2 \"%3\")")
              .arg(w->isVisible() ? QStringLiteral("disabled") : QStringLiteral("hidden"),
                   QString::fromLatin1(w->metaObject()->className()), w->accessibleName())};
}

QStringList WindowOracle::markFaults() const {
  QStringList faults;
  if (!last_.solving) return faults;
  for (const ui::Label* mark : scene_.form->LblHantei) {
    if (mark->visible || widget(*mark)->isVisible())
      faults << QStringLiteral("a row mark shows beside a question being solved");
  }
  return faults.mid(0, 1);
}

void WindowOracle::beforeStep() {
  notebook_.beforeStep();
  before_ = read();
  stepMoves_ = 0;
  stepDrops_ = 0;
  hintTakenBefore_ = hintTaken_;
}

QStringList WindowOracle::afterStep(const QList<Act>& acts) {
  const TForm1& f = *scene_.form;
  QStringList faults = boardViolations(f) + stateViolations(f, true) +
                       enabledViolations(f, context_) + progressViolations(f) +
                       questionViolations(f) + drawingViolations(f);
  if (!f.Renshu) faults += replayViolations(f);
  faults += markFaults();
  const Game& b = before_;
  const Game now = read();
  faults += countFaults(acts, now);
  faults += colourFaults();
  // The end of the title phase, and the way back to real play, take up a saved game in any
  // state.
  const bool restored = b.title || now.renshu != b.renshu;
  if (!restored && ((!b.giveUp && now.giveUp) || (!b.replay && now.replay))) {
    if (!pressedKaito(acts)) faults << QStringLiteral("the question was given up unasked");
  }
  const bool mode = actedOnMode(acts);
  if (!b.title && now.renshu != b.renshu && !mode)
    faults << QStringLiteral("the mode changed without a mode button");
  if (!b.renshu && !now.renshu && !b.title && !b.gameClear && !mode) {
    const bool lost = now.kyu != b.kyu || now.total < b.total ||
                      (now.stage < b.stage && !(now.gameClear && now.stage == 0));
    if (lost && !pickedGrade(acts)) {
      faults << QStringLiteral(
                    "grade %1 stage %2 total %3 went to grade %4 stage %5 total %6 "
                    "without a pick in the open grade list")
                    .arg(b.kyu)
                    .arg(b.stage)
                    .arg(b.total)
                    .arg(now.kyu)
                    .arg(now.stage)
                    .arg(now.total);
    }
  }
  if (b.solving && !b.title && now.question != b.question && !setsQuestion(acts))
    faults << QStringLiteral("the question being solved was replaced unasked");
  const bool dropped =
      b.solving && !now.solving && now.question == b.question && !hasGap(now.cells);
  if (dropped && !slid_) {
    bool otherCause = false, enter = false;
    for (const Act& a : acts) {
      otherCause = otherCause || a.isClick() || a.isKey(Qt::Key_Space);
      enter = enter || a.isEnterKey();
    }
    if (enter && !otherCause)
      faults << QStringLiteral("Enter dropped the waiting tile before any tile had slid");
  }
  faults += notebook_.afterStep(
      std::any_of(acts.begin(), acts.end(), [](const Act& a) { return a.kind == Act::Restart; }));
  faults += std::exchange(pending_, {});
  return faults;
}

bool WindowOracle::pressedKaito(const QList<Act>& acts) const {
  return pressesAny(acts, scene_.form->BtnKaito);
}

bool WindowOracle::pickedGrade(const QList<Act>& acts) const {
  QWidget* popup = scene_.grades()->view()->window();
  for (const Act& a : acts) {
    if (!a.gradesOpen) continue;
    // The drop-down takes a click of either button on an item as the pick.
    const bool click = a.isClick() || a.kind == Act::RightClick;
    if (a.isEnterKey() || (click && within(popup, a.under))) return true;
  }
  return false;
}

bool WindowOracle::actedOnMode(const QList<Act>& acts) const {
  // 熟語帳's practice button switches to practice.
  if (notebook_.practiceStarted()) return true;
  for (const Act& a : acts) {
    if (a.isClick() && qobject_cast<QRadioButton*>(a.under.data())) return true;
    // On a focused mode button only an arrow (to the other one) and Space switch the mode.
    const bool switches = isArrow(a) || a.isKey(Qt::Key_Space);
    if (switches && !a.modalOpen && !a.popupOpen && qobject_cast<QRadioButton*>(a.focus.data()))
      return true;
  }
  return false;
}

bool WindowOracle::setsQuestion(const QList<Act>& acts) const {
  if (pickedGrade(acts) || actedOnMode(acts) || pressesAny(acts, scene_.form->BtnShutudai))
    return true;
  for (const Act& a : acts) {
    // Enter in the count box, or in practice on the board of a question nobody has touched.
    if (a.isEnterKey() && a.focus == scene_.countBox()) return true;
    if (a.isEnterKey() && a.focus == scene_.view->board() && before_.renshu) return true;
  }
  return false;
}

// Within one question and one mode, the counts move only by what the player did: each slide and
// drop adds one, a hint charges its moves once in real play, やり直し puts the move count back to
// nought. In practice only a drop adds to the total (which it does not show).
QStringList WindowOracle::countFaults(const QList<Act>& acts, const Game& now) const {
  const Game& b = before_;
  const bool restarted =
      std::any_of(acts.begin(), acts.end(), [](const Act& a) { return a.kind == Act::Restart; });
  // 熟語帳's practice sets a question of its own, which may be the one on the board again.
  if (restarted || b.title || now.title || b.renshu != now.renshu || b.question != now.question ||
      notebook_.practiceStarted() || b.giveUp || now.giveUp || b.replay || now.replay ||
      b.kyu != now.kyu)
    return {};
  const bool hint = pressesAny(acts, scene_.form->BtnHint) && b.solving;
  const int charge = hint && !b.renshu && !hintTakenBefore_ ? kHintCharge : 0;
  const int moved = now.moves - b.moves;
  const bool repeated = pressesAny(acts, scene_.form->BtnRepeat) && now.moves == 0;
  const bool movesOk = repeated || moved == stepMoves_ || (charge && moved == stepMoves_ + charge);
  const int added = now.total - b.total;
  const bool totalOk = now.renshu ? added == stepDrops_
                                  : added == stepMoves_ || (charge && added == stepMoves_ + charge);
  if (movesOk && totalOk) return {};
  return {QStringLiteral("the move count went %1 -> %2 and the total %3 -> %4 after %5 slides "
                         "and drops%6")
              .arg(b.moves)
              .arg(now.moves)
              .arg(b.total)
              .arg(now.total)
              .arg(stepMoves_)
              .arg(hint ? QStringLiteral(" and a hint") : QString())};
}

QStringList WindowOracle::colourFaults() const {
  if (!last_.solving || last_.giveUp || last_.replay) return {};
  const TForm1& f = *scene_.form;
  for (int t = 0; t < 16; ++t) {
    const QRgb expected = hintTaken_ ? kIdiomColours[t / 4] : kPlainTile;
    if (f.TextMoji[t].fontColor != expected)
      return {QStringLiteral("tile %1 is coloured %2, but the player %3 a hint on this question")
                  .arg(t)
                  .arg(f.TextMoji[t].fontColor, 8, 16)
                  .arg(hintTaken_ ? QStringLiteral("took") : QStringLiteral("took no"))};
  }
  return {};
}

bool WindowOracle::eventFilter(QObject* watched, QEvent* event) {
  if (watched != picture_.data()) return false;
  if (event->type() == QEvent::Show && isResultPicture(scene_.form->ImgTitle.image)) {
    pictureImage_ = scene_.form->ImgTitle.image;
    ++seen_.pictures;
    if (pictureImage_ == kGameClearPicture) ++seen_.gameClears;
    pictureTicks_ = 0;
    pictureGame_ = read();
    pictureRect_ = QRect(picture_->mapToGlobal(QPoint(0, 0)), picture_->size());
    pointerAtPicture_ = pointer_;
  } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
             !pictureImage_.isEmpty()) {
    // The window grew or shrank under it: a pointer moved onto it is judged by where it is now.
    pictureRect_ = QRect(picture_->mapToGlobal(QPoint(0, 0)), picture_->size());
  } else if (event->type() == QEvent::Hide && !pictureImage_.isEmpty()) {
    pictureHidden();
    pictureImage_.clear();
  }
  return false;
}

void WindowOracle::pictureHidden() {
  const QList<Act>& acts = acts_;
  const Game now = read();
  const Game& then = pictureGame_;
  for (const Act& a : acts) {
    if (a.kind == Act::Restart) return;
    if (a.pointerMoved() && pictureRect_.contains(a.to)) return;
    // A click on it, or Escape outside a box (one that closes the grade list's drop-down may
    // reach the window too).
    if (a.isClick() && a.under == picture_ && !a.popupOpen) return;
    if (a.isKey(Qt::Key_Escape) && !a.modifiers && !a.modalOpen) return;
  }
  // Moved onto it while an open drop-down held the pointer: the picture learns of it when the
  // drop-down closes.
  if (pointer_ != pointerAtPicture_ && pictureRect_.contains(pointer_)) return;
  if (pictureImage_ != kGameClearPicture && pictureTicks_ >= kPictureTicks) return;
  // A picture shown behind the title goes with the title when it ends (it is the title's
  // control).
  if (now.question != then.question || now.renshu != then.renshu || now.replay ||
      now.kyu != then.kyu || now.title || then.title || now.gameClear != then.gameClear ||
      pressedKaito(acts))
    return;
  pending_ << QStringLiteral(
                  "the result picture %1 was put away after %2 ticks, the pointer "
                  "not moved onto it")
                  .arg(pictureImage_)
                  .arg(pictureTicks_);
}
