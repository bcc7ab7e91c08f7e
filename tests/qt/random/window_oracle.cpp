#include "window_oracle.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

#include "../window_scene.h"
#include "qt/board_widget.h"

namespace {

// The countdown of a result picture, in ticks; the game-clear picture has none.
constexpr int kPictureTicks = 5;
const QString kGameClearPicture = QStringLiteral("GameClear.png");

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
    : scene_(scene), acts_(acts) {}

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

void WindowOracle::beforeEvent(const Act& act) {
  if (act.kind == Act::Tick && !pictureImage_.isEmpty()) ++pictureTicks_;
  pointer_ = act.to;
}

void WindowOracle::follow(const Act& act) {
  QWidget* now = scene_.view->focusWidget();
  if (now != focus_.data()) {
    const bool walked = act.isKey(Qt::Key_Tab) || act.isKey(Qt::Key_Backtab);
    const bool clicked = act.isClick() && act.under == now;
    // An arrow on a focused button walks to its neighbour (the mode pair, the button bars).
    const bool arrow = act.isKey(Qt::Key_Left) || act.isKey(Qt::Key_Right) ||
                       act.isKey(Qt::Key_Up) || act.isKey(Qt::Key_Down);
    const bool stepped = arrow && qobject_cast<QAbstractButton*>(focus_.data()) &&
                         qobject_cast<QAbstractButton*>(now);
    focusChosen_ = walked || clicked || stepped;
    focus_ = now;
  }
  const Game g = read();
  if (g.question != last_.question) {
    // A question taken from the saved game (at the start, or back in real play) may have had
    // its slides before.
    slid_ = (last_.title && !g.title) || g.renshu != last_.renshu ||
            (hasGap(g.cells) && g.cells != g.start);
    // In practice only a count sets a question; the pump after it may already have judged it.
    if (g.renshu) context_.practiceQuestionSet = true;
  } else if (hasGap(g.cells) && hasGap(last_.cells) && g.cells != last_.cells) {
    // A click on a tile both takes up the question again (after the count box was clicked, say)
    // and slides it.
    slid_ = true;
  }
  if (g.renshu && !last_.renshu) context_.practiceQuestionSet = false;
  const bool pressed =
      act.kind == Act::Click || act.kind == Act::DoubleClick || act.kind == Act::RightClick;
  // A box blocks the window under it: a press there reaches nothing.
  if (pressed && !act.modalOpen && act.underEnabled && act.under == scene_.countBox()) {
    context_.practiceQuestionSet = false;
  }
  last_ = g;
}

QStringList WindowOracle::afterEvent(const Act& act) {
  follow(act);
  const TForm1& f = *scene_.form;
  QStringList faults = std::exchange(pending_, {});
  faults += focusFaults();
  faults += boardViolations(f) + stateViolations(f, false);
  return faults;
}

QStringList WindowOracle::focusFaults() const {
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
  before_ = read();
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
  faults += std::exchange(pending_, {});
  return faults;
}

bool WindowOracle::pressedKaito(const QList<Act>& acts) const {
  QWidget* kaito = widget(scene_.form->BtnKaito);
  for (const Act& a : acts) {
    if (a.isClick() && a.under == kaito) return true;
    if (a.isKey(Qt::Key_A) && a.modifiers == Qt::NoModifier) return true;
    if ((a.isKey(Qt::Key_Space) || a.isEnterKey()) && a.focus == kaito && a.focusChosen)
      return true;
  }
  return false;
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
  for (const Act& a : acts) {
    if (a.isClick() && qobject_cast<QRadioButton*>(a.under.data())) return true;
    if (a.kind == Act::Key && qobject_cast<QRadioButton*>(a.focus.data())) return true;
  }
  return false;
}

bool WindowOracle::setsQuestion(const QList<Act>& acts) const {
  if (pickedGrade(acts) || actedOnMode(acts)) return true;
  QWidget* shutudai = widget(scene_.form->BtnShutudai);
  for (const Act& a : acts) {
    if (a.isClick() && a.under == shutudai) return true;
    if (a.isKey(Qt::Key_N) && a.modifiers == Qt::NoModifier) return true;
    const bool press = a.isKey(Qt::Key_Space) || a.isEnterKey();
    if (press && a.focus == shutudai && a.focusChosen) return true;
    // Enter in the count box, or on the board of a practice question nobody has touched.
    if (a.isEnterKey() && (a.focus == scene_.countBox() || a.focus == scene_.view->board()))
      return true;
  }
  return false;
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
