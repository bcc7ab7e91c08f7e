#include "robustness/random_player.h"

#include <optional>
#include <stdexcept>

#include "app/texts.h"
#include "game/record_check.h"
#include "robustness/saved_state.h"
#include "secondary/form2.h"

namespace {

constexpr int kMaxDepth = 2;
constexpr int kLogLines = 40;
const QString kAskResume = QStringLiteral("前回の続きからゲームを始めますか？");

struct Broken : std::runtime_error {
  QString text;
  explicit Broken(QString t) : std::runtime_error("broken"), text(std::move(t)) {}
};

// What a click on tile `tag` must do, from the rules of the board alone.
struct ClickEffect {
  enum Kind { Nothing, Refused, Slide, Drop } kind = Refused;
  int fromCell = -1;
};

ClickEffect expectedClick(const TForm1& f, int tag) {
  if (f.GiveUp || f.PanelMoving || (!f.Renshu && f.Stage == 0)) return {};
  // A judged board waits for the next question (the game's choice for this case).
  if (f.Ban.Map[f.Ban.SpaceNo].No != -1) return {};
  if (tag == f.Ban.OutPanelNo) return {ClickEffect::Drop};
  const int s = f.Ban.SpaceNo;
  for (int i = 0; i < 16; ++i) {
    if (f.Ban.Map[i].No != tag) continue;
    const bool beside =
        (s == i + 1 && s % 4 != 0) || s == i - 4 || (s == i - 1 && s % 4 != 3) || s == i + 4;
    return beside ? ClickEffect{ClickEffect::Slide, i} : ClickEffect{ClickEffect::Nothing};
  }
  return {ClickEffect::Nothing};
}

// Texts a player might type in the count box, valid and not.
const QStringList kCountTexts = {
    QStringLiteral("1"),   QStringLiteral("2"),          QStringLiteral("5"),
    QStringLiteral(" 7 "), QStringLiteral("30"),         QStringLiteral("100"),
    QStringLiteral("0"),   QStringLiteral("101"),        QStringLiteral("-3"),
    QStringLiteral(""),    QStringLiteral("abc"),        QStringLiteral("１２"),
    QStringLiteral("12x"), QStringLiteral("99999999999")};

// Idioms a player might add: new ones, one of the built-in list, one twice, one the file cannot
// hold (the first character is outside the code page) and one too long to be asked.
const QStringList kAddedIdioms = {QStringLiteral("春夏秋冬"), QStringLiteral("東西南北"),
                                  QStringLiteral("温故知新"), QStringLiteral("春夏秋冬"),
                                  QStringLiteral("𠮷田兼好"), QStringLiteral("五文字熟語だ")};

}  // namespace

RandomPlayer::RandomPlayer(quint32 seed) : rng_(seed), seed_(seed), host_(seed) {
  folders_.attach(host_);
  bestHighScore_ = {0, 200, 350, 550, 800};
  installHooks();
  startForm();
}

RandomPlayer::~RandomPlayer() {
  host_.onPump = nullptr;
  host_.onMessage = nullptr;
  host_.onConfirm = nullptr;
  host_.onModal = nullptr;
}

void RandomPlayer::startForm() {
  form_ = std::make_unique<TForm1>(host_);
  // The window is not on the screen yet: nothing reaches it while it is being made.
  creating_ = true;
  const bool started = form_->FormCreate();
  creating_ = false;
  if (!started) fail({QStringLiteral("the game did not start")});
  ledger_ = 0;
  saveFailed_ = false;
  context_ = PlayContext{};
  filesAtStart_ = savedFileBytes(folders_.dataFolda);
}

void RandomPlayer::installHooks() {
  host_.onPump = [this] {
    if (whenRestored_ && lastAnswerYes_) {
      whenRestored_();
      whenRestored_ = nullptr;
    }
    if (!creating_ && depth_ < kMaxDepth && chance(40)) randomEvent(Where::Pump);
  };
  host_.onMessage = [this] {
    if (host_.messages.last() ==
        texts::kSaveFailed.arg(QDir::toNativeSeparators(folders_.dataFolda)))
      saveFailed_ = true;
    if (depth_ < kMaxDepth && chance(40)) randomEvent(Where::MessageBox);
  };
  host_.onConfirm = [this] {
    if (depth_ < kMaxDepth && chance(30)) randomEvent(Where::MessageBox);
    const bool yes = chance(70);
    host_.confirmAnswers = {yes};
    lastAnswerYes_ = yes;
    note(QStringLiteral("  answer %1 to \"%2\"")
             .arg(yes ? QStringLiteral("Yes") : QStringLiteral("No"), host_.questions.last()));
  };
  host_.onModal = [this](TForm2& window) { inModal(window); };
}

QString RandomPlayer::play(int events) {
  try {
    for (int i = 0; i < events; ++i) {
      step();
      ++stats_.events;
      checkAll();
    }
  } catch (const Broken& b) {
    return b.text;
  }
  return {};
}

void RandomPlayer::note(const QString& what) {
  log_ << QString(depth_ * 2, QLatin1Char(' ')) + what;
  if (log_.size() > kLogLines) log_.removeFirst();
}

void RandomPlayer::fail(const QStringList& faults) {
  throw Broken(QStringLiteral("random play, seed %1, event %2:\n  %3\nlast events:\n  %4")
                   .arg(seed_)
                   .arg(stats_.events + 1)
                   .arg(faults.join(QStringLiteral("\n  ")), log_.join(QStringLiteral("\n  "))));
}

void RandomPlayer::checkAll() {
  TForm1& f = form();
  QStringList faults =
      boardViolations(f) + stateViolations(f, true) + enabledViolations(f, context_);
  if (f.TotalCount != ledger_) {
    faults << QStringLiteral("the total is %1 but the counted moves make %2")
                  .arg(f.TotalCount)
                  .arg(ledger_);
  }
  faults += progressViolations(f) + questionViolations(f) + drawingViolations(f);
  if (!f.Renshu) faults += replayViolations(f);
  if (!f.Title) {
    // A session that could not read the saved files starts from the presets, and its saves
    // replace the files once the folder is back; one after a session whose saves failed may
    // start from older files: no record to keep then.
    if (readFailed_) {
      bestHighScore_ = f.HighScore;
      bestTesu_ = f.Seiseki.Tesu;
    }
    for (int g = 1; g <= 4; ++g) {
      if (f.HighScore[g] > bestHighScore_[g])
        faults << QStringLiteral("the record of grade %1 went up to %2").arg(g).arg(f.HighScore[g]);
      bestHighScore_[g] = f.HighScore[g];
      const qint32 tesu = f.Seiseki.Tesu[g - 1];
      if (bestTesu_[g - 1] > 0 && (tesu <= 0 || tesu > bestTesu_[g - 1]))
        faults << QStringLiteral("the achievement of grade %1 was lost").arg(g);
      bestTesu_[g - 1] = tesu;
    }
  }
  // Until the title phase has read them, the saved files are the previous run's progress.
  if (f.Title && savedFileBytes(folders_.dataFolda) != filesAtStart_)
    faults << QStringLiteral("the saved files changed during the title phase");
  if (!faults.isEmpty()) fail(faults);
  checkSavedFiles();
}

void RandomPlayer::checkNested() {
  const QStringList faults = boardViolations(form()) + stateViolations(form(), false);
  if (!faults.isEmpty()) fail(faults);
}

void RandomPlayer::checkSavedFiles() {
  const QStringList faults = savedFileViolations(folders_.dataFolda);
  if (!faults.isEmpty()) fail(faults);
}

void RandomPlayer::step() {
  if (!planned_.empty()) {
    const std::function<void()> next = std::move(planned_.front());
    planned_.pop_front();
    next();
    return;
  }
  while (!randomEvent(Where::Top)) {
  }
}

// Kinds of events with their weights; a kind whose control is off is drawn again.
bool RandomPlayer::randomEvent(Where where) {
  static constexpr int kWeights[] = {20, 14, 16, 5, 2, 8, 4, 3, 4, 1, 1, 1, 2, 2, 1, 4, 1, 1, 1, 1};
  static constexpr int kKinds = static_cast<int>(std::size(kWeights));
  int total = 0;
  for (int w : kWeights) total += w;
  int r = roll(total);
  int kind = 0;
  while (r >= kWeights[kind]) r -= kWeights[kind++];
  if (where == Where::MessageBox) kind = 0;  // a modal box blocks the window; only ticks arrive
  if (where != Where::Top && (kind == 3 || kind == 4 || kind == kKinds - 1)) return false;
  ++depth_;
  const bool done = event(kind, where);
  --depth_;
  if (done && where != Where::Top) {
    ++stats_.nested;
    checkNested();
  }
  return done;
}

bool RandomPlayer::event(int kind, Where where) {
  TForm1& f = form();
  switch (kind) {
    case 0:
      tick();
      return true;
    case 1:
      click(roll(16));
      return true;
    case 2:
      return clickBesideGap();
    case 3:
      return solve();
    case 4:
      return campaign();
    case 5:
      if (!f.BtnShutudai.enabled) return false;
      pressShutudai();
      return true;
    case 6:
      if (!f.BtnHint.enabled) return false;
      pressHint();
      return true;
    case 7:
      return press(f.BtnRepeat, &TForm1::BtnRepeatClick, "BtnRepeat");
    case 8:
      if (f.BtnKaito.enabled && !f.KaitoShowing) ++stats_.replays;
      return press(f.BtnKaito, &TForm1::BtnKaitoClick, "BtnKaito");
    case 9:
      return press(f.BtnSeiseki, &TForm1::BtnSeisekiClick, "BtnSeiseki");
    case 10:
      return press(f.BtnTuikaMondai, &TForm1::BtnTuikaMondaiClick, "BtnTuikaMondai");
    case 11:
      return press(f.BtnHelp, &TForm1::BtnHelpClick, "BtnHelp");
    case 12:
      return changeGrade();
    case 13:
      return switchMode();
    case 14:
      return countBoxClick();
    case 15:
      return countBoxEnter();
    case 16:
      if (!f.ImgTitle.visible) return false;
      note(QStringLiteral("pointer onto the picture"));
      f.ImgTitleMouseEnter();
      return true;
    case 17:
      if (!f.CheckBoxSound.enabled) return false;
      f.CheckBoxSound.checked = !f.CheckBoxSound.checked;
      note(QStringLiteral("sound %1").arg(f.CheckBoxSound.checked ? "on" : "off"));
      return true;
    case 18:
      return where == Where::Top && toggleBrokenFolder();
    default:
      return where == Where::Top && restart();
  }
}

void RandomPlayer::tick() {
  TForm1& f = form();
  if (!f.Timer1.enabled) return;
  const bool endsTitle = f.Title && f.TitleCount == 2 && !f.Judging;
  note(endsTitle ? QStringLiteral("tick (ends the title)") : QStringLiteral("tick"));
  if (!endsTitle) {
    f.Timer1Timer();
    return;
  }
  const LoadedGame disk = readSaved(folders_.dataFolda);
  readFailed_ = readFailed_ || brokenFolder_;  // this session's or the last one's
  const qsizetype asked = host_.questions.size();
  lastAnswerYes_ = false;
  QStringList faults;
  // The restored game is compared before anything a pump of the restoring delivers can move it.
  whenRestored_ = [&] {
    faults += differencesFromSaved(f, disk, true);
    ledger_ = disk.rec1.TotalCount;
  };
  f.Timer1Timer();
  const bool offered = host_.questions.mid(asked).contains(kAskResume);
  const bool trusted = disk.hasGame && savedFileViolations(folders_.dataFolda).isEmpty();
  if (offered != (trusted && !disk.rec1.GameClear))
    faults << QStringLiteral("the saved game was %1 offered").arg(offered ? "" : "not");
  if (offered && lastAnswerYes_) {
    ++stats_.resumed;
    if (whenRestored_) whenRestored_();
  }
  whenRestored_ = nullptr;
  if (disk.hasGame) {
    for (int g = 1; g <= 4; ++g) {
      if (f.HighScore[g] != disk.rec1.HighScore[g - 1])
        faults << QStringLiteral("the saved record of grade %1 did not come back").arg(g);
    }
  }
  if (disk.hasSeiseki && f.Seiseki != disk.seiseki)
    faults << QStringLiteral("the saved achievements did not come back");
  if (!faults.isEmpty()) fail(faults);
  checkAll();
  readFailed_ = brokenFolder_;
}

void RandomPlayer::click(int tag) {
  TForm1& f = form();
  const ClickEffect effect = expectedClick(f, tag);
  const std::array<TMapRec, 16> map = f.Ban.Map;
  const int space = f.Ban.SpaceNo, moves = f.PanelMoveCount, total = f.TotalCount;
  const bool kaitothu = f.Kaitothu, renshu = f.Renshu;
  static const char* const kKinds[] = {"nothing", "refused", "slide", "drop"};
  note(QStringLiteral("click tile %1 (%2)").arg(tag).arg(QLatin1String(kKinds[effect.kind])));
  const bool counted =
      effect.kind == ClickEffect::Drop || (effect.kind == ClickEffect::Slide && !renshu);
  if (counted) ++ledger_;
  f.PanelMojiClick(tag);

  QStringList faults;
  const auto expect = [&](bool ok, const QString& what) {
    if (!ok) faults << what;
  };
  switch (effect.kind) {
    case ClickEffect::Refused:
      for (int c = 0; c < 16; ++c)
        expect(f.Ban.Map[c].No == map[c].No, QStringLiteral("a refused click moved a tile"));
      expect(f.PanelMoveCount == moves && f.TotalCount == total && f.Kaitothu == kaitothu,
             QStringLiteral("a refused click changed the counts or the solving flag"));
      break;
    case ClickEffect::Nothing:
      for (int c = 0; c < 16; ++c)
        expect(f.Ban.Map[c].No == map[c].No,
               QStringLiteral("a click away from the gap moved a tile"));
      expect(f.PanelMoveCount == moves && f.TotalCount == total,
             QStringLiteral("a click away from the gap was counted"));
      expect(f.Kaitothu, QStringLiteral("a click that passed the guard did not set Kaitothu"));
      break;
    case ClickEffect::Slide:
      ++stats_.slides;
      expect(f.Ban.Map[space].No == tag && f.Ban.Map[effect.fromCell].No == -1 &&
                 f.Ban.SpaceNo == effect.fromCell,
             QStringLiteral("the tile did not slide into the gap"));
      expect(f.PanelMoveCount == moves + 1, QStringLiteral("a slide did not add 1 to the moves"));
      expect(f.TotalCount == total + (renshu ? 0 : 1),
             QStringLiteral("a slide changed the total by %1").arg(f.TotalCount - total));
      break;
    case ClickEffect::Drop:
      ++stats_.judged;
      expect(f.Ban.Map[space].No == tag,
             QStringLiteral("the waiting tile did not drop into the gap"));
      expect(f.PanelMoveCount == moves + 1 && f.TotalCount == total + 1,
             QStringLiteral("the drop was not counted once in both counts"));
      expect(!f.Kaitothu, QStringLiteral("still solving after the drop"));
      for (ui::Label* mark : f.LblHantei)
        expect(mark->visible, QStringLiteral("a row mark is hidden after judging"));
      if (f.StageClear && !f.Renshu) ++stats_.stagesCleared;
      if (f.GameClear) ++stats_.gameClears;
      break;
  }
  if (!faults.isEmpty()) fail(faults);
}

bool RandomPlayer::clickBesideGap() {
  TForm1& f = form();
  std::vector<int> tiles;
  // In the order of the arrow keys, as the seeds of earlier runs were played.
  for (Direction d : {Direction::Left, Direction::Up, Direction::Right, Direction::Down}) {
    const int tile = tileFor(f.Ban, d);
    if (tile >= 0) tiles.push_back(tile);
  }
  if (tiles.empty()) return false;
  click(tiles[roll(static_cast<int>(tiles.size()))]);
  return true;
}

// Plays the scramble backwards and drops the waiting tile, each click as an event of its own;
// first restarts the question when the board has left its starting arrangement.
bool RandomPlayer::solve() {
  TForm1& f = form();
  if (!f.Kaitothu || f.GiveUp) return false;
  bool atStart = true;
  for (int c = 0; c < 16; ++c) atStart = atStart && f.Ban.Map[c].No == f.Ban.ShutudaiPanelNo[c];
  if (!atStart) {
    if (!f.BtnRepeat.enabled) return false;
    press(f.BtnRepeat, &TForm1::BtnRepeatClick, "BtnRepeat (to solve)");
  }
  note(QStringLiteral("solving"));
  // Ahead of whatever else is planned: a campaign calls this between its own steps.
  planned_.push_front([this] { click(form().Ban.OutPanelNo); });
  for (int k = 0; k < f.Level; ++k)
    planned_.push_front([this, k] { click(form().Ban.MovePanelNo[k]); });
  return true;
}

// Clears stage after stage to the end of the game: solve, a few ticks, the set-question button.
bool RandomPlayer::campaign() {
  TForm1& f = form();
  if (f.Renshu || f.Title || !solve()) return false;
  note(QStringLiteral("campaign"));
  const int stages = f.Stage == 0 ? 10 : 11 - f.Stage;
  for (int s = 0; s < stages; ++s) {
    planned_.push_back([this] { tick(); });
    planned_.push_back([this] {
      for (int i = 0; i < 6 && !form().BtnShutudai.enabled; ++i) tick();
      if (form().BtnShutudai.enabled) pressShutudai();
    });
    planned_.push_back([this] {
      if (!solve()) tick();
    });
  }
  return true;
}

bool RandomPlayer::press(ui::Button& button, void (TForm1::*handler)(), const char* name) {
  if (!button.enabled) return false;
  note(QLatin1String(name));
  (form().*handler)();
  return true;
}

void RandomPlayer::pressShutudai() {
  TForm1& f = form();
  const bool sets = !f.FileSaving && !f.Judging && !f.Shutudaithu && !f.KaitoShowing && f.Level > 0;
  if (sets && f.StageClear && !f.Renshu && f.GameClear) ledger_ = 0;  // a new game
  if (sets && f.Renshu) context_.practiceQuestionSet = true;          // of the count entered last
  note(QStringLiteral("BtnShutudai"));
  f.BtnShutudaiClick();
}

void RandomPlayer::pressHint() {
  TForm1& f = form();
  const bool takes = !f.Shutudaithu && !f.Judging;
  note(QStringLiteral("BtnHint"));
  f.BtnHintClick();
  if (takes && !form().Renshu) ledger_ += 10;
}

bool RandomPlayer::changeGrade() {
  TForm1& f = form();
  if (!f.ComboBoxKyu.enabled) return false;
  const int index = roll(4);
  note(QStringLiteral("grade %1").arg(index + 1));
  if (!f.Judging && index + 1 != f.Kyu) ledger_ = 0;
  f.ComboBoxKyuClosePopup(index);
  return true;
}

bool RandomPlayer::switchMode() {
  TForm1& f = form();
  if (!f.GroupBoxRenshu.enabled) return false;
  const bool toPractice = !f.Renshu;
  note(toPractice ? QStringLiteral("switch to practice") : QStringLiteral("switch to real mode"));
  const bool acts = !f.Judging;
  if (acts && toPractice) {
    context_.practiceQuestionSet = false;
    if (f.GameClear) ledger_ = 0;
  }
  // Back in real mode the total saved at the switch to practice returns, before anything that
  // the restoring's pump delivers counts on top of it.
  if (acts && !toPractice) ledger_ = totalBeforePractice_;
  f.RadioButtonHonbanChange(!toPractice);
  if (acts && toPractice) totalBeforePractice_ = ledger_;
  return true;
}

bool RandomPlayer::countBoxClick() {
  TForm1& f = form();
  if (!f.EditRenshuLevel.visible || !f.EditRenshuLevel.enabled) return false;
  note(QStringLiteral("click in the count box"));
  context_.practiceQuestionSet = false;
  f.EditRenshuLevelClick();
  return true;
}

bool RandomPlayer::countBoxEnter() {
  TForm1& f = form();
  if (!f.EditRenshuLevel.visible || !f.EditRenshuLevel.enabled) return false;
  f.EditRenshuLevel.text = kCountTexts[roll(static_cast<int>(kCountTexts.size()))];
  const ui::Key key = chance(90) ? ui::Key::Enter : ui::Key::Other;
  note(QStringLiteral("count \"%1\", key %2")
           .arg(f.EditRenshuLevel.text, key == ui::Key::Enter ? "Enter" : "A"));
  // Full-width digits are the same number (compatibility form: "１２" reads as "12").
  bool ok = false;
  const int n =
      f.EditRenshuLevel.text.normalized(QString::NormalizationForm_KC).trimmed().toInt(&ok);
  const bool sets = key == ui::Key::Enter && f.Renshu && !f.Judging && ok && n >= 1 && n <= 100;
  if (sets) {
    context_.practiceQuestionSet = true;
    ++stats_.practiceQuestions;
  }
  f.EditRenshuLevelKeyDown(key);
  return true;
}

// Closes the window as the player would and starts the program again on the same folders.
bool RandomPlayer::restart() {
  TForm1& f = form();
  note(QStringLiteral("close and start again"));
  ++stats_.restarts;
  const bool saves = !f.Renshu && !f.Title;
  // After a save that failed, as the player was told, the files may be older than the game:
  // the next session starts from them.
  readFailed_ = readFailed_ || saveFailed_;
  f.FormCloseQuery();
  QStringList faults = savedFileViolations(folders_.dataFolda);
  if (saves && !brokenFolder_)
    faults += differencesFromSaved(f, readSaved(folders_.dataFolda), false);
  if (!faults.isEmpty()) fail(faults);
  f.FormDestroy();
  form_.reset();
  startForm();
  return true;
}

void RandomPlayer::inModal(TForm2& window) {
  note(QStringLiteral("  secondary window open: %1").arg(window.Form.caption));
  ++depth_;
  for (int i = roll(3); i > 0; --i) {
    tick();
    checkNested();
  }
  --depth_;
  if (window.IsEditor()) {
    editIdioms(window);
  } else {
    window.Close();
  }
}

void RandomPlayer::editIdioms(TForm2& window) {
  if (chance(60)) {
    const QString idiom = kAddedIdioms[roll(static_cast<int>(kAddedIdioms.size()))];
    window.MemoHelpChange(window.MemoHelp.lines +
                          QStringList{idiom, QStringLiteral("意味"), QStringLiteral("よみ")});
    note(QStringLiteral("  adds %1").arg(idiom));
  }
  switch (roll(3)) {
    case 0:
      note(QStringLiteral("  OK"));
      window.BtnTuikaOKClick();
      if (window.IsSaved()) ++stats_.editorSaves;
      if (!window.IsSaved()) window.BtnTuikaCancelClick();  // the text could not be saved
      break;
    case 1:
      note(QStringLiteral("  Cancel"));
      window.BtnTuikaCancelClick();
      break;
    default:
      note(QStringLiteral("  close box"));
      window.Close();
      break;
  }
}

// The per-user folder is replaced by a file (every save fails and says so, inside a message box
// that ticks reach), or comes back as it was.
bool RandomPlayer::toggleBrokenFolder() {
  const QString folder = folders_.dataFolda;
  const QString aside = folder + QStringLiteral(".aside");
  if (!brokenFolder_) {
    if (!chance(25) || !QDir().rename(folder, aside)) return false;  // rarer than its mending
    QFile file(folder);
    if (!file.open(QIODevice::WriteOnly)) fail({QStringLiteral("cannot put a file in place")});
    note(QStringLiteral("the per-user folder is replaced by a file"));
  } else {
    QFile::remove(folder);
    if (!QDir().rename(aside, folder)) fail({QStringLiteral("cannot put the folder back")});
    note(QStringLiteral("the per-user folder is back"));
  }
  brokenFolder_ = !brokenFolder_;
  if (brokenFolder_) ++stats_.foldersBroken;
  if (form().Title) filesAtStart_ = savedFileBytes(folder);
  return true;
}
