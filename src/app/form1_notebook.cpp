// 熟語帳: recording each finished question, and the review of the idioms due.
#include <QDir>
#include <QHash>
#include <utility>

#include "app/form1.h"
#include "app/texts.h"
#include "game/schedule.h"
#include "notebook/notebook_file.h"
#include "notebook/notebook_page.h"
#include "notebook/notebook_store.h"
#include "notebook/review_choice.h"
#include "pool/question_choice.h"
#include "secondary/form2.h"

void TForm1::LoadNotebook() {
  NotebookLoad load = loadNotebook(DataFolda);
  notebook_ = std::move(load.notebook);
  notebookWritable_ = load.writable();
  if (load.status == NotebookLoad::Status::SetAside) {
    host_.showMessage(texts::kNotebookSetAside.arg(load.setAsideName));
  } else if (load.status == NotebookLoad::Status::Unusable) {
    host_.showMessage(texts::kNotebookUnusable.arg(
        QDir::toNativeSeparators(QDir(DataFolda).filePath(kNotebookFileName))));
  }
}

void TForm1::RecordQuestion(const std::array<bool, 4>& rowRight, bool toldOfSaving) {
  // The write of the question before finished long ago in play (a question takes seconds, a
  // write milliseconds); waiting for it here keeps the whole notebook from being copied.
  const bool earlierWriteFailed = notebookWriter_.takeFailure();
  const bool earlierToldOfSaving = std::exchange(lastWriteToldOfSaving_, toldOfSaving);
  const QDateTime now = host_.now();
  recordQuestion(notebook_, Mondai, rowRight, Renshu ? PlayKind::Practice : PlayKind::Real,
                 now.date(), now.time());
  // Written off the judgement's path: a kill before it lands loses this question's counts only.
  if (notebookWritable_) notebookWriter_.save(DataFolda, notebook_);
  if (earlierWriteFailed) TellNotebookSaveFailed(earlierToldOfSaving);
}

void TForm1::FinishNotebookWrites() {
  if (notebookWriter_.takeFailure()) TellNotebookSaveFailed(lastWriteToldOfSaving_);
}

void TForm1::TellNotebookSaveFailed(bool toldOfSaving) {
  // Once a game is enough: the next question would fail the same way.
  if (notebookSaveFailureTold_ || toldOfSaving) return;
  notebookSaveFailureTold_ = true;
  // The message box pumps: presses it delivers wait, as they do while the game saves.
  const bool saving = std::exchange(FileSaving, true);
  host_.showMessage(texts::kNotebookSaveFailed.arg(QDir::toNativeSeparators(DataFolda)));
  FileSaving = saving;
}

void TForm1::KeepLearnedMarks(const QHash<QString, bool>& changes) {
  if (changes.isEmpty()) return;
  for (auto it = changes.cbegin(); it != changes.cend(); ++it)
    markLearned(notebook_, it.key(), it.value());
  if (notebookWritable_) notebookWriter_.save(DataFolda, notebook_);
}

QVector<PoolIdiom> TForm1::NotebookPool() const {
  QVector<PoolIdiom> pool;
  pool.reserve(Jukugos + TuikaJukugos);
  for (int i = 0; i < Jukugos; ++i) pool.push_back({JukugoSL[i], YomiSL[i], ImiSL[i]});
  for (int i = 0; i < TuikaJukugos; ++i)
    pool.push_back({TuikaJukugoSL[i], TuikaYomiSL[i], TuikaImiSL[i]});
  return pool;
}

void TForm1::BtnJukugochoClick() {
  if (!form2_ || Title || Judging || FileSaving || Shutudaithu) return;
  const QVector<PoolIdiom> pool = NotebookPool();
  form2_->ShowJukugocho(pool, notebook_);
  KeepLearnedMarks(form2_->JukugoLearnedChanges());
  if (!form2_->JukugoRenshuRequested()) return;
  // A pump of the page may have started something that a practice must not cut into.
  if (Judging || FileSaving || Shutudaithu) return;
  QStringList order;
  order.reserve(pool.size());
  for (const PoolIdiom& p : pool) order << p.idiom;
  StartNotebookPractice(chooseReview(notebook_, order, host_.now().date(), 4).idioms);
}

namespace {
// A review's moves when no practice count is typed.
constexpr int kReviewMoves = 5;
}  // namespace

int TForm1::NotebookPracticeCount() const {
  bool ok = false;
  const int typed = EditRenshuLevel.text.trimmed().toInt(&ok);
  if (Renshu && ok && typed >= 1 && typed <= kMaxPracticeMoves) return typed;
  // No count typed yet: a short question, so that a review is quick to answer.
  return kReviewMoves;
}

const QString& TForm1::ArrangePrompt() const {
  return reviewQuestion_ && Renshu ? texts::kHelpReview : texts::kHelpArrange;
}

void TForm1::StartNotebookPractice(const QStringList& missed) {
  if (KaitoShowing) StopKaito();
  const int count = NotebookPracticeCount();
  if (!Renshu) RadioButtonHonbanChange(false);
  if (!Renshu) return;  // a pump of the switch went back to real play
  EditRenshuLevel.text = QString::number(count);

  QHash<QString, int> position;
  position.reserve(Jukugos + TuikaJukugos);
  for (int i = Jukugos - 1; i >= 0; --i) position.insert(JukugoSL[i], i);
  for (int i = TuikaJukugos - 1; i >= 0; --i) position.insert(TuikaJukugoSL[i], Jukugos + i);
  std::array<int, 4> chosen{};
  int n = 0;
  for (const QString& idiom : missed) {
    if (n == 4) break;
    if (const auto it = position.constFind(idiom); it != position.cend()) chosen[n++] = *it;
  }
  if (n < 4) {
    // Topped up as a round picks, never with an idiom already chosen, nor (while there are
    // others to pick) with one the player marked 「覚えた」.
    QVector<bool> builtin = ShutudaiSumi;
    QVector<bool> added = TuikaShutudaiSumi;
    int builtinCount = ShutudaiCount;
    int addedCount = TuikaShutudaiCount;
    UsedFlags flags{builtin, builtinCount, added, addedCount};
    for (int k = 0; k < n; ++k)
      if (!flags.isUsed(chosen[k])) flags.markUsed(chosen[k]);
    const auto random = [this](int r) { return host_.random(r); };
    const auto learned = [this](int p) {
      const QString& idiom = p < Jukugos ? JukugoSL[p] : TuikaJukugoSL[p - Jukugos];
      return notebook_.value(idiom).review.learned;
    };
    for (int tries = 0; n < 4; ++tries) {
      startNewRoundIfNeeded(flags);
      const int p = pickPosition(flags, random);
      if (std::find(chosen.begin(), chosen.begin() + n, p) != chosen.begin() + n) continue;
      if (learned(p) && tries < 2 * (Jukugos + TuikaJukugos)) continue;
      chosen[n++] = p;
    }
  }
  presetPositions_ = chosen;
  Level = count - 1;
  PanelMoveCount = 0;
  ShowMoveCount();
  Shutudai();
  LblHelp.text = ArrangePrompt();
}
