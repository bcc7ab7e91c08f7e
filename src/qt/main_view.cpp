#include "qt/main_view.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <QtMath>
#include <algorithm>

#include "qt/accessibility.h"
#include "qt/announcer.h"
#include "qt/board_widget.h"
#include "qt/control_widgets.h"
#include "qt/finished_board.h"
#include "qt/focus_ring.h"
#include "qt/follower.h"
#include "qt/game_style.h"
#include "qt/unchosen_input.h"
#include "qt/window_zoom.h"

namespace view {

namespace {

class KyuComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  // A font change makes a combo box build its drop-down list and lay out every item at once:
  // the first text layout of the program, which loads the fonts before the window is up.
  // Until the list exists there is nothing to lay out; when it is made it takes the box's font.
  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::FontChange && !findChild<QAbstractItemView*>())
      QWidget::changeEvent(e);
    else
      QComboBox::changeEvent(e);
  }

  // A grade change is one deliberate act: the keys that step a closed list open it instead, the
  // pick is made in the list (Enter or a click) and Escape closes it with the game untouched.
  // Typed text would step it too, to the first grade it matches.
  void keyPressEvent(QKeyEvent* e) override {
    switch (e->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_Home:
      case Qt::Key_End:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
        if (e->modifiers() & ~Qt::KeypadModifier) break;
        showPopup();
        return;
      default:
        if (!e->text().isEmpty() && e->text().at(0).isPrint() && e->key() != Qt::Key_Space) {
          e->ignore();
          return;
        }
        break;
    }
    QComboBox::keyPressEvent(e);
  }
};

// A Space or Enter on ［出題］ this soon after the board key that finished the board is taken as
// the same key pressed twice: it would set the next question before the verdict was seen.
constexpr quint64 kVerdictSettleMs = 1000;

// The key that speaks the game's status (named in the help text and the manual page).
const QString kStatusKey = QStringLiteral("I");
// 熟語帳 has no button in the designed window: a key opens it.
const QString kJukugochoKey = QStringLiteral("J");
// Switches the look (named in the help text, the manual page and the README). Never typed as
// text, so it cannot be hit while writing idioms.
const QString kLookKey = QStringLiteral("Ctrl+Shift+H");

// The sound check box stands in from the menu bar's edge, which is the window's: there its focus
// ring is drawn inside the window, and the box stands clear of it at every scale.
constexpr qreal kSoundIndent = kFocusRingWidth;

// Appends the control's stacking key, its ancestors' z-orders from the top down to its own.
void appendStackingKey(const ui::Control& c, std::vector<int>& keys) {
  const size_t from = keys.size();
  for (const ui::Control* p = &c; p; p = p->parent) keys.push_back(p->zOrder);
  std::reverse(keys.begin() + static_cast<std::ptrdiff_t>(from), keys.end());
}

}  // namespace

MainView::MainView(TForm1& form, const QString& dataFolder)
    : form_(form),
      viewport_(QSizeF(form.Form.clientWidth, form.Form.clientHeight)),
      images_(dataFolder),
      desktopPalette_(QApplication::palette()) {
  installAccessibleInterfaces();
  setWindowTitle(form.Form.caption);
  // The designed size is the smallest; the largest is the screen's (WindowZoom).
  setMinimumSize(viewport_.designedAt(1));
  resize(viewport_.designedAt(1));
  viewport_.fit(size());
  // The window holds the focus for a greyed-out control (holdFocus) and is in the Tab chain, but
  // a click does not take it: a click on a button or on the background would leave the arrow
  // keys with nothing, hide the board's ring and repaint the whole window.
  setFocusPolicy(Qt::TabFocus);
  // The gradient covers every pixel: no need to clear to the window colour first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  timer_.setParent(this);  // a member: removed from the children before the widget dies
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    // A held focus ends when the keys go on to another control of the window (not to a box or
    // the open grade list, which give them back): the window may take them again by Tab later,
    // holding nothing then.
    if (old == this && now && now != this && now->window() == this) focusHeldAt_ = nullptr;
    placeFocusRing();
  });
  zoom_ = new WindowZoom(*this, viewport_.designedAt(1), [this] { return viewport_.scale(); });
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
}

MainView::~MainView() {
  // Tearing the widgets down must not reach the model any more.
  closed_ = true;
  timer_.stop();
}

void MainView::tick() {
  run([this] { form_.Timer1Timer(); });
}

void MainView::run(const std::function<void()>& handler) {
  if (closed_) return;
  handler();
  sync();
}

void MainView::gate(const ui::Control& control, const std::function<void()>& handler) {
  lastUsed_ = widgetFor(control);
  if (ui::isLive(control)) {
    run(handler);
  } else {
    sync();  // a widget that changed its own state on the way (a radio button, the list) goes back
  }
}

void MainView::addEntry(ui::Control& model, QWidget* widget, std::function<void()> apply) {
  entries_.push_back(Entry{&model, widget, std::move(apply)});
}

void MainView::build() {
  entries_.clear();
  for (ui::Shape* bar : {&form_.Rectangle3, &form_.Rectangle4}) {
    auto* w = new ShapeWidget(*bar, nullptr, images_, viewport_, look_, this);
    addEntry(*bar, w, [w] { w->apply(); });
  }
  buildBoard();
  buildButtons();
  std::vector<ui::Label*> labels{&form_.Label1,      &form_.Label4,       &form_.LblHelp,
                                 &form_.LblStage,    &form_.LblMoveCount, &form_.LblTotalCount,
                                 &form_.LblHighScore};
  for (ui::Label* l : form_.LblHantei) labels.push_back(l);
  for (ui::Label* l : labels) {
    auto* w = new LabelWidget(*l, viewport_, look_, this);
    addEntry(*l, w, [w] { w->apply(); });
  }
  for (ui::Label& l : form_.PanelHint) {
    auto* w = new SideTextWidget(l, viewport_, look_, this);
    addEntry(l, w, [w] { w->apply(); });
  }
  for (ui::Picture* p : {&form_.Image1, &form_.Image2, &form_.ImgLogo, &form_.ImgTitle}) {
    auto* w = new PictureWidget(*p, images_, viewport_, this);
    addEntry(*p, w, [w] { w->apply(); });
  }
  auto* picture = static_cast<PictureWidget*>(widgetFor(form_.ImgTitle));
  picture->onEnter = [this] { gate(form_.ImgTitle, [this] { form_.ImgTitleMouseEnter(); }); };
  picture->onClick = [this] { gate(form_.ImgTitle, [this] { form_.ImgTitleClick(); }); };
  for (int t = 0; t < 16; ++t) {
    auto* w = new TileWidget(form_.PanelMoji[t], form_.TextMoji[t], viewport_, look_, this);
    // A click on a tile keeps the keys with the board: without this the window would take the
    // focus at the press and the board take it back at the release, repainting the whole board.
    w->setFocusPolicy(Qt::ClickFocus);
    w->setFocusProxy(board_);
    w->onClick = [this, t] { clickTile(t); };
    addEntry(form_.PanelMoji[t], w, [w] { w->apply(); });
  }
  auto* badge =
      new ShapeWidget(form_.RectNewRecord, &form_.ImgNewRecord, images_, viewport_, look_, this);
  addEntry(form_.RectNewRecord, badge, [badge] { badge->apply(); });
  buildInputs();
  buildModeControls();
  colourControls();
  setFocusOrder();
  unchosen_ = new UnchosenInputFilter(this);
  unchosen_->dropWheel(combo_);
  unchosen_->dropEnterUnderStillPointer(picture);
  announcer_ = new Announcer(this);
  note_ = new BoardNote(form_.Rectangle1, viewport_, this);
  nextQuestion_ = widgetFor(form_.BtnShutudai);
  nextQuestion_->installEventFilter(this);
  board_->installEventFilter(this);
  follower_ = std::make_unique<Follower>(
      form_, Follower::Targets{board_, announcer_, [this]() -> QWidget* { return edit_; },
                               [this] { return lastUsed_; }, nextQuestion_, note_});
  addStatusKey();
  addLookKey();
  addJukugochoKey();
  board_->setFocus(Qt::OtherFocusReason);
}

void MainView::buildBoard() {
  board_ = new BoardWidget(viewport_, this);
  board_->onKey = [this](TForm1::BoardKey key) {
    const QString refused = refusedKeyAnnouncement(form_, key);
    gate(form_.Rectangle1, [this, key] { form_.BoardKeyDown(key); });
    announcer_->say(refused);  // a key that does nothing says so
  };
  board_->cells.name = [this](int cell) { return cellAccessibleName(form_, cell); };
  board_->cells.description = [this](int cell) {
    return cellAccessibleDescription(form_, cell, cell == board_->focusedCell());
  };
  board_->cells.press = [this](int cell) { pressCell(cell); };
  board_->cells.gap = [this] { return form_.ShownBoard().SpaceNo; };
  board_->cells.tile = [this](int cell) { return form_.ShownBoard().Map[cell].No; };
  board_->cells.rect = [this](int cell) {
    // The cell where its tile is drawn, in the board's own coordinates.
    const ui::Control& board = form_.Rectangle1;
    const double w = board.width / 4, h = board.height / 4;
    const QPointF at = board.absolutePosition() + QPointF(w * (cell % 4), h * (cell / 4));
    return viewport_.toPixels(QRectF(at, QSizeF(w, h))).translated(-board_->pos());
  };
  addEntry(form_.Rectangle1, board_);
}

bool MainView::waitingTileUp() const {
  return form_.WaitingTileUp() && ui::isShown(form_.PanelMoji[form_.ShownBoard().OutPanelNo]);
}

QString MainView::waitingTileName() const {
  return waitingTileAccessibleName(form_);
}

QRect MainView::waitingTileRect() const {
  const QWidget* w = widgetFor(form_.PanelMoji[form_.ShownBoard().OutPanelNo]);
  return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

void MainView::pressWaitingTile() {
  if (waitingTileUp()) clickTile(form_.ShownBoard().OutPanelNo);
}

void MainView::pressCell(int cell) {
  const int tile = form_.ShownBoard().Map[cell].No;
  if (tile >= 0) clickTile(tile);
}

void MainView::clickTile(int tile) {
  // The player is at the board: keys go there, unless it is finished and takes none.
  if (form_.Title || form_.BoardTakesMoves()) board_->setFocus(Qt::MouseFocusReason);
  gate(form_.PanelMoji[tile], [this, tile] { form_.PanelMojiClick(tile); });
}

void MainView::buildButtons() {
  for (const auto& [button, click] : form_.ButtonBar()) {
    auto* w = new PictureButton(*button, images_, viewport_, look_, this);
    std::function<void()> handler = [this, click = click] { (form_.*click)(); };
    connect(w, &QAbstractButton::clicked, this,
            [this, button = button, handler] { gate(*button, handler); });
    addEntry(*button, w, [w] { w->apply(); });
    addShortcut(*button, handler);
  }
}

void MainView::addShortcut(const ui::Button& button, const std::function<void()>& handler) {
  if (button.shortcut.isEmpty()) return;
  auto* shortcut = new QShortcut(QKeySequence(button.shortcut), this);
  connect(shortcut, &QShortcut::activated, this, [this, &button, handler] {
    if (!ui::isLive(button)) announcer_->say(refusedButtonAnnouncement(button));
    gate(button, handler);
  });
}

void MainView::addStatusKey() {
  // For a player who cannot see the counts: the stage, the counts, the record, the waiting tile
  // and the gap, asked for by one key.
  auto* shortcut = new QShortcut(QKeySequence(kStatusKey), this);
  connect(shortcut, &QShortcut::activated, this,
          [this] { announcer_->say(statusAnnouncement(form_)); });
}

void MainView::addJukugochoKey() {
  auto* shortcut = new QShortcut(QKeySequence(kJukugochoKey), this);
  connect(shortcut, &QShortcut::activated, this,
          [this] { run([this] { form_.BtnJukugochoClick(); }); });
}

void MainView::buildPracticeEdit() {
  edit_ = new QLineEdit(this);
  edit_->setStyle(GameStyle::instance());
  edit_->setFont(viewport_.font(form_.EditRenshuLevel.font));
  edit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  edit_->setInputMethodHints(Qt::ImhDigitsOnly);
  // Half- and full-width digits: an input method may type either (the model reads both).
  edit_->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[0-9\\x{FF10}-\\x{FF19}]*")), edit_));
  edit_->setAccessibleName(form_.EditRenshuLevel.hint);
  edit_->installEventFilter(this);
  connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    gate(form_.EditRenshuLevel, [this, text] { form_.EditRenshuLevel.text = text; });
  });
  addEntry(form_.EditRenshuLevel, edit_);
  setFocusOrder();
}

void MainView::buildInputs() {
  // The practice count box (only seen in practice mode) is made when it is first shown: its
  // text layout is the first use of a font, and loading the fonts can wait until the window
  // is up.
  //
  // The menu bar holds only the sound box: it shows the window's own background, as the other
  // controls on the green do, and the caption is white like theirs.
  auto* menu = new QWidget(this);
  addEntry(form_.MenuBar1, menu);
  sound_ = new QCheckBox(form_.CheckBoxSound.text, this);
  sound_->setStyle(GameStyle::instance());
  sound_->setFocusPolicy(Qt::TabFocus);
  connect(sound_, &QCheckBox::toggled, this, [this](bool on) {
    if (!syncing_) gate(form_.CheckBoxSound, [this, on] { form_.CheckBoxSound.checked = on; });
  });
  addEntry(form_.CheckBoxSound, sound_);
}

void MainView::buildModeControls() {
  honban_ = new QRadioButton(form_.RadioButtonHonban.text, this);
  renshu_ = new QRadioButton(form_.RadioButtonRenshu.text, this);
  auto* group = new QButtonGroup(this);
  for (QRadioButton* r : {honban_, renshu_}) {
    r->setStyle(GameStyle::instance());
    // Clicked with the mouse, a mode button leaves the keys where they were: its arrow keys
    // would switch the mode back.
    r->setFocusPolicy(Qt::TabFocus);
    group->addButton(r);
  }
  honban_->setAccessibleDescription(QStringLiteral("10問で1ゲーム"));
  renshu_->setAccessibleDescription(QStringLiteral("好きな手数の問題を1問ずつ"));
  connect(honban_, &QRadioButton::toggled, this, [this](bool honban) {
    if (syncing_) return;
    gate(form_.RadioButtonHonban, [this, honban] { form_.RadioButtonHonbanChange(honban); });
  });
  addEntry(form_.RadioButtonHonban, honban_);
  addEntry(form_.RadioButtonRenshu, renshu_);

  auto* combo = new KyuComboBox(this);
  combo_ = combo;
  combo->setStyle(GameStyle::instance());
  combo->addItems(form_.ComboBoxKyu.items);
  combo->setAccessibleName(form_.ComboBoxKyu.hint);
  combo->setAccessibleDescription(QStringLiteral("難易度：選ぶと新しいゲームが始まります"));
  // Picked in the list, by keys or by the wheel: the grade comes with the event.
  combo->setFocusPolicy(Qt::TabFocus);
  connect(combo, &QComboBox::activated, this, [this](int index) {
    gate(form_.ComboBoxKyu, [this, index] { form_.ComboBoxKyuClosePopup(index); });
  });
  addEntry(form_.ComboBoxKyu, combo);
}

void MainView::colourControls() {
  // Plain palette colours rather than style sheets: a style sheet brings in a second style and
  // its parser at start, for a text colour.
  for (QWidget* w : std::initializer_list<QWidget*>{sound_, honban_, renshu_})
    w->setPalette(look_.onBackground(w->palette()));
}

void MainView::setLook(const Look& look) {
  if (look == look_) return;
  look_ = look;
  // The desktop's own controls, the message boxes and the secondary window follow the
  // application's palette.
  QApplication::setPalette(look_.palette(desktopPalette_));
  if (entries_.empty()) return;
  colourControls();
  for (const Entry& e : entries_) e.widget->update();
  update();
  if (afterSync) afterSync();
}

void MainView::setFocusOrder() {
  // The board first, then mode and grade, then the buttons bar by bar, left to right.
  std::vector<QWidget*> order{board_, honban_, renshu_, combo_, edit_};
  for (const TForm1::BarButton& b : form_.ButtonBar()) order.push_back(widgetFor(*b.button));
  order.push_back(sound_);
  std::erase(order, nullptr);
  for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

QWidget* MainView::widgetFor(const ui::Control& control) const {
  for (const Entry& e : entries_)
    if (e.model == &control) return e.widget;
  return nullptr;
}

void MainView::sync() {
  const bool first = entries_.empty();
  if (first) build();
  if (!edit_ && ui::isShown(form_.EditRenshuLevel)) buildPracticeEdit();
  syncing_ = true;
  for (const Entry& e : entries_) syncEntry(e);
  if (first) prefetchPictures();
  syncInputs();
  syncStacking();
  syncing_ = false;
  syncTimer();
  follower_->follow();
  placeFocusRing();
  if (afterSync) afterSync();
}

void MainView::prefetchPictures() {
  // Reading the pictures is most of the first frame: it starts on another thread while the
  // window is still being set up.
  for (const Entry& e : entries_) {
    if (!ui::isShown(*e.model)) continue;
    if (auto* picture = dynamic_cast<PictureWidget*>(e.widget)) picture->prefetch();
    if (auto* button = dynamic_cast<PictureButton*>(e.widget)) button->prefetch();
  }
}

QRect MainView::placeOf(const Entry& e) const {
  const ui::Control& c = *e.model;
  const QPointF at = c.absolutePosition();
  QRectF designed(at, QSizeF(c.width, c.height));
  if (&c == &form_.RectNewRecord) designed = static_cast<ShapeWidget*>(e.widget)->boundingBox(at);
  if (e.widget == sound_) designed.setLeft(designed.left() + kSoundIndent);
  if (e.widget == board_) {
    const qreal m = BoardWidget::kRingMargin;
    designed.adjust(-m, -m, m, m);
  }
  return viewport_.toPixels(designed);
}

void MainView::syncEntry(const Entry& e) {
  const ui::Control& c = *e.model;
  const QRect geometry = placeOf(e);
  if (e.widget->geometry() != geometry) e.widget->setGeometry(geometry);
  const bool enabled = ui::isEnabled(c), visible = ui::isShown(c);
  const bool focused = e.widget == focusWidget();
  if (!visible && (focused || (e.widget == focusHeldAt_ && hasFocus())))
    leaveHidden();
  else if (!enabled && focused)
    holdFocus(e.widget);
  e.widget->setEnabled(enabled);
  e.widget->setVisible(visible);
  if (e.apply) e.apply();
}

void MainView::syncInputs() {
  if (edit_ && edit_->text() != form_.EditRenshuLevel.text)
    edit_->setText(form_.EditRenshuLevel.text);
  honban_->setChecked(form_.RadioButtonHonban.checked);
  renshu_->setChecked(form_.RadioButtonRenshu.checked);
  if (combo_->currentIndex() != form_.ComboBoxKyu.itemIndex)
    combo_->setCurrentIndex(form_.ComboBoxKyu.itemIndex);
  sound_->setChecked(form_.CheckBoxSound.checked);
}

void MainView::syncStacking() {
  // Run after every action: the keys go into buffers kept from the last run, and the order is
  // worked out again only when a key changed.
  std::vector<int>& keys = stacking_.keys;
  std::vector<size_t>& ends = stacking_.ends;
  stacking_.lastKeys.swap(keys);
  stacking_.lastEnds.swap(ends);
  keys.clear();
  ends.clear();
  for (const Entry& e : entries_) {
    appendStackingKey(*e.model, keys);
    ends.push_back(keys.size());
  }
  if (keys == stacking_.lastKeys && ends == stacking_.lastEnds && !stacking_.order.empty()) return;
  const auto key = [&](size_t i) {
    const auto begin = keys.begin() + static_cast<std::ptrdiff_t>(i ? ends[i - 1] : 0);
    return std::pair(begin, keys.begin() + static_cast<std::ptrdiff_t>(ends[i]));
  };
  std::vector<size_t> order(entries_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const auto [a0, a1] = key(a);
    const auto [b0, b1] = key(b);
    return std::lexicographical_compare(a0, a1, b0, b1);
  });
  if (order == stacking_.order) return;
  stacking_.order = std::move(order);
  for (size_t i : stacking_.order) entries_[i].widget->raise();
  if (ring_) ring_->raise();
}

void MainView::syncTimer() {
  const ui::Timer& t = form_.Timer1;
  if (!t.enabled) {
    timer_.stop();
    return;
  }
  if (!timer_.isActive() || timer_.interval() != t.interval) timer_.start(t.interval);
}

void MainView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QLinearGradient g(QPointF(0, 0.366 * height()), QPointF(width(), 0.634 * height()));
  g.setStops(look_.background());
  p.fillRect(rect(), g);
  if (afterFirstFrame) QTimer::singleShot(0, this, std::exchange(afterFirstFrame, {}));
}

void MainView::holdFocus(QWidget* leaving) {
  focusHeldAt_ = leaving;
  setFocus(Qt::OtherFocusReason);
  placeFocusRing();
}

void MainView::leaveHidden() {
  focusHeldAt_ = nullptr;
  setFocus(Qt::OtherFocusReason);
  placeFocusRing();
  follower_->focusedControlHid();
}

QWidget* MainView::ringedWidget() const {
  if (hasFocus()) return focusHeldAt_;
  QWidget* focused = QApplication::focusWidget();
  if (!focused || focused == board_ || focused->window() != this || !focused->isVisible())
    return nullptr;
  return focused;
}

void MainView::placeFocusRing() {
  if (closed_) return;
  if (!ring_) ring_ = new FocusRing(this);
  QWidget* target = ringedWidget();
  if (!target) {
    ring_->hide();
    return;
  }
  // Run after every sync: the ring moves only when its place changed.
  static_cast<FocusRing*>(ring_)->surround(target, viewport_.scale());
}

void MainView::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  placeFocusRing();
}

void MainView::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  placeFocusRing();
}

bool MainView::focusNextPrevChild(bool next) {
  // Tab from a held focus goes on from the control that held it, as if it still had the focus.
  if (!focusHeldAt_ || !hasFocus()) return QWidget::focusNextPrevChild(next);
  for (QWidget* w = focusHeldAt_;;) {
    w = next ? w->nextInFocusChain() : w->previousInFocusChain();
    if (w == focusHeldAt_) return false;
    if (w != this && isAncestorOf(w) && w->isEnabled() && w->isVisible() &&
        (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
}

void MainView::closeEvent(QCloseEvent* e) {
  run([this] { form_.FormCloseQuery(); });
  closed_ = true;
  e->accept();
}

void MainView::showEvent(QShowEvent*) {
  if (!fontsApplied_) windowHandle()->installEventFilter(this);
}

void MainView::applyFonts() {
  const bool first = !fontsApplied_;
  fontsApplied_ = true;
  // A font set again, even the same, goes down to every child: a window dragged a few pixels
  // keeps its fonts, so only those that changed are set.
  const auto set = [first](QWidget* w, const QFont& f) {
    if (first || w->font() != f) w->setFont(f);
  };
  // Every control names its own font, so this one shows nowhere; but a control lays out its
  // text once before its own font is set, and with a Japanese font inherited here that first
  // layout does not load the desktop's default font as well.
  const QFont plain = viewport_.font(ui::Font{});
  if (first || font() != plain) {
    setFont(plain);
    // The buttons' tooltips grow with the window, or a large window carries tiny notes.
    QToolTip::setFont(plain);
  }
  // The indicators beside the captions and the grade list's arrow grow with them.
  for (QWidget* w : std::initializer_list<QWidget*>{sound_, honban_, renshu_, combo_})
    GameStyle::setScale(w, viewport_.scale());
  set(sound_, viewport_.font(ui::Font{QString(), 13, false}));
  for (QRadioButton* r : {honban_, renshu_}) set(r, viewport_.font(form_.RadioButtonHonban.font));
  set(combo_, viewport_.font(form_.ComboBoxKyu.font));
  if (edit_) set(edit_, viewport_.font(form_.EditRenshuLevel.font));
}

void MainView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const double before = viewport_.scale();
  const QPointF offset = viewport_.offset();
  viewport_.fit(size());
  if (viewport_.scale() == before && viewport_.offset() == offset) return;
  relayout();
}

void MainView::relayout() {
  if (entries_.empty()) return;
  for (const Entry& e : entries_) {
    const QRect geometry = placeOf(e);
    if (e.widget->geometry() != geometry) e.widget->setGeometry(geometry);
  }
  if (fontsApplied_) applyFonts();
  if (note_) note_->relayout();
  placeFocusRing();
  update();
}

void MainView::addLookKey() {
  auto* shortcut = new QShortcut(QKeySequence(kLookKey), this);
  connect(shortcut, &QShortcut::activated, this, [this] {
    if (onLookKey) onLookKey();
  });
}

int MainView::zoomStep() const {
  return zoom_->step();
}

void MainView::setZoomStep(int step) {
  zoom_->setStep(step);
}

bool MainView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle()) {
    // (A window shown before its first sync has no controls yet: they get theirs at the next.)
    if (event->type() == QEvent::Expose && !fontsApplied_ && !entries_.empty()) {
      applyFonts();
      watched->removeEventFilter(this);
    }
    return false;
  }
  if (watched == board_ && event->type() == QEvent::KeyPress) {
    boardKeyAt_ = static_cast<QKeyEvent*>(event)->timestamp();
    return false;
  }
  if (watched == nextQuestion_ && event->type() == QEvent::KeyPress)
    return keyOnNextQuestion(*static_cast<QKeyEvent*>(event));
  if (watched != edit_) return false;
  if (countBoxEvent(event)) return true;
  if (event->type() == QEvent::MouseButtonPress) {
    gate(form_.EditRenshuLevel, [this] { form_.EditRenshuLevelClick(); });
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  practiceEnter();
  return true;
}

bool MainView::countBoxEvent(QEvent* event) {
  // A letter asks the count box whether it wants the key before the shortcuts see it; it does
  // not (it takes digits only), so H, R, A, N, S, E, I and J press the game's buttons from here.
  if (event->type() != QEvent::ShortcutOverride) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const QString text = key->text();
  const bool letter = key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::ShiftModifier;
  return letter && text.size() == 1 && text.front().isLetter();
}

bool MainView::keyOnNextQuestion(const QKeyEvent& key) {
  if (form_.Title || form_.BoardTakesMoves()) return false;
  const std::optional<TForm1::BoardKey> boardKey = view::boardKey(key);
  if (!boardKey) return false;
  if (std::holds_alternative<TForm1::DropKey>(*boardKey)) {
    const bool soon = boardKeyAt_ && key.timestamp() - *boardKeyAt_ < kVerdictSettleMs;
    if (!key.isAutoRepeat() && !soon) return false;  // a press of ［出題］ as meant
  }
  const TForm1::BoardKey refused = *boardKey;
  gate(form_.Rectangle1, [this, refused] { form_.BoardKeyDown(refused); });
  return true;
}

void MainView::keyPressEvent(QKeyEvent* e) {
  // Escape puts a result picture away, as the pointer on it does. The grade list passes on the
  // Escape that closed its drop-down: there it has done its work.
  const bool fromList = QApplication::focusWidget() == combo_;
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && !fromList &&
      ui::isLive(form_.ImgTitle)) {
    gate(form_.ImgTitle, [this] { form_.ImgTitleClick(); });
    return;
  }
  QWidget::keyPressEvent(e);
}

void MainView::practiceEnter() {
  gate(form_.EditRenshuLevel, [this] { form_.EditRenshuLevelKeyDown(ui::Key::Enter); });
  if (edit_->hasFocus()) edit_->selectAll();  // a count that was refused is typed again
}

}  // namespace view
