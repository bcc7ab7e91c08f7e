/*
 * Compares the game's notebook with a copy kept from the step before and returns what broke as
 * lines of text. A step runs from beforeStep, which clears the flags, through afterEvent and
 * boxOpened, which gather the modes seen, the page's clicks and real play as the page found it, to
 * afterStep, which judges all that and takes the next copy. The flags must span one whole step,
 * because they decide which changes are faults.
 */
#include "notebook_rules.h"

#include <QCheckBox>
#include <QPushButton>
#include <algorithm>

#include "../window_scene.h"
#include "notebook/notebook_texts.h"

namespace {

QString countsText(const NotebookCounts& c) {
  return QStringLiteral("%1 played, %2 right, %3 missed").arg(c.played).arg(c.right).arg(c.missed);
}

// One falling count is enough, even when the others rise: 5 played, 3 right going to 6 played, 2
// right is a fall.
bool fell(const NotebookCounts& now, const NotebookCounts& was) {
  return now.played < was.played || now.right < was.right || now.missed < was.missed;
}

}  // namespace

NotebookRules::NotebookRules(WindowScene& scene) : scene_(scene), seen_(scene.form->Jukugocho()) {}

NotebookRules::Progress NotebookRules::progress() const {
  const TForm1& f = *scene_.form;
  Progress p;
  p.kyu = f.Kyu;
  p.stage = f.Stage;
  p.total = f.TotalCount;
  p.high = f.HighScore;
  p.seiseki = f.Seiseki;
  p.practice = f.Renshu;
  p.title = f.Title;
  p.gameClear = f.GameClear;
  // Joined in order into one string, so the same idioms in another order count as another
  // question.
  p.question = QStringList(f.Mondai.begin(), f.Mondai.end()).join(QLatin1Char(' '));
  return p;
}

void NotebookRules::boxOpened(QWidget& box) {
  for (QCheckBox* c : box.findChildren<QCheckBox*>()) {
    // The same box may be handed in more than once; a second connection would count each click
    // twice.
    if (c->text() != notebook_texts::kLearned || watched_.contains(c)) continue;
    watched_ << c;
    // clicked comes from the user's press, whether it ticks or clears the box, and not from
    // setChecked in code, so filling in the page sets no flag.
    QObject::connect(c, &QCheckBox::clicked, c, [this] {
      learnedClicked_ = true;
      ++learnedMarks_;
    });
  }
  for (QPushButton* b : box.findChildren<QPushButton*>()) {
    if (b->text() != notebook_texts::kReview || !b->isVisible()) continue;
    // The first opening in the step sets the reference; taking it again at a second one would hide
    // a change made in between.
    if (!pageOpened_) atPage_ = progress();
    pageOpened_ = true;
    ++pagesOpened_;
    // The secondary window may be shown again and again: one watch for each button.
    if (watched_.contains(b)) continue;
    watched_ << b;
    QObject::connect(b, &QPushButton::clicked, b, [this] {
      practicePressed_ = true;
      ++practicesStarted_;
    });
  }
}

void NotebookRules::beforeStep() {
  pageOpened_ = false;
  practicePressed_ = false;
  learnedClicked_ = false;
  realSeen_ = practiceSeen_ = false;
  // Notes the mode the step starts in, since the first input may already switch it and the later
  // calls see only the mode after that.
  afterEvent();
}

// The flags add up over the step: one that begins in real play and ends in practice allows changes
// to both counts.
void NotebookRules::afterEvent() {
  (scene_.form->Renshu ? practiceSeen_ : realSeen_) = true;
}

QStringList NotebookRules::afterStep(bool restarted) {
  // A restart takes the notebook back from its file: it may hold what either mode recorded.
  QStringList faults = growthFaults(restarted || realSeen_, restarted || practiceSeen_);
  if (pageOpened_ && !restarted) faults += pageFaults();
  // Renewed even after a fault, so the next step is judged from here and does not report the same
  // change again.
  seen_ = scene_.form->Jukugocho();
  return faults;
}

QStringList NotebookRules::growthFaults(bool realMayChange, bool practiceMayChange) {
  const Notebook& now = scene_.form->Jukugocho();
  QStringList faults;
  for (auto it = seen_.cbegin(); it != seen_.cend() && faults.isEmpty(); ++it) {
    const auto found = now.constFind(it.key());
    if (found == now.cend()) {
      faults << QStringLiteral("the notebook lost %1").arg(it.key());
      break;
    }
    const NotebookEntry& was = it.value();
    const NotebookEntry& is = found.value();
    if (fell(is.real, was.real) || fell(is.practice, was.practice)) {
      faults << QStringLiteral(
                    "the notebook's counts of %1 fell: real play %2 -> %3, practice %4 "
                    "-> %5")
                    .arg(it.key(), countsText(was.real), countsText(is.real),
                         countsText(was.practice), countsText(is.practice));
    } else if ((!realMayChange && is.real != was.real) ||
               (!practiceMayChange && is.practice != was.practice)) {
      // beforeStep has set at least one of the two flags, so here exactly one is false and
      // realMayChange alone names the mode.
      faults << QStringLiteral("the notebook counted %1 as %2 while the game was in %3")
                    .arg(it.key(),
                         realMayChange ? QStringLiteral("practice") : QStringLiteral("real play"),
                         realMayChange ? QStringLiteral("real play") : QStringLiteral("practice"));
    } else if (const QString fault = scheduleFault(it.key(), was, is); !fault.isEmpty()) {
      faults << fault;
    } else if (is.first != was.first || is.last < was.last) {
      faults << QStringLiteral("the notebook's days of %1 went %2..%3 -> %4..%5")
                    .arg(it.key(), was.first.toString(Qt::ISODate), was.last.toString(Qt::ISODate),
                         is.first.toString(Qt::ISODate), is.last.toString(Qt::ISODate));
    }
  }
  // An idiom met for the first time counts in the mode it was met in.
  for (auto it = now.cbegin(); it != now.cend() && faults.isEmpty(); ++it) {
    if (seen_.contains(it.key())) continue;
    const NotebookCounts none;
    if ((!realMayChange && it->real != none) || (!practiceMayChange && it->practice != none))
      faults << QStringLiteral("the notebook's new idiom %1 was counted in the other mode")
                    .arg(it.key());
  }
  return faults;
}

// A miss is tested first, so a step that raised both totals must end in box 1. A right answer from
// box 2 passes at box 3 with the same or a later due day and fails at box 1; staying in box 2
// passes only if that is the last one. An invalid old due day sets no lower limit. The 覚えた marks
// are judged only when the move itself passed.
QString NotebookRules::scheduleFault(const QString& idiom, const NotebookEntry& was,
                                     const NotebookEntry& is) const {
  const ReviewState& a = was.review;
  const ReviewState& b = is.review;
  const bool missed = is.missedAll() > was.missedAll();
  const bool right = is.rightAll() > was.rightAll();
  QString broken;
  if (missed && b.box != 1)
    broken = QStringLiteral("a miss left it in box %1").arg(b.box);
  else if (!missed && right &&
           (b.box < a.box || (b.box == a.box && b.box < kReviewBoxes) ||
            (a.due.isValid() && b.due < a.due)))
    broken = QStringLiteral("a right answer did not move it on");
  else if (!missed && !right && (b.box != a.box || b.due != a.due))
    broken = QStringLiteral("it moved without an answer");
  else if (b.learned && !a.learned && !learnedClicked_)
    broken = QStringLiteral("it was marked 覚えた without the page's box");
  else if (a.learned && !b.learned && !learnedClicked_ && is.real.missed == was.real.missed)
    broken = QStringLiteral("its 覚えた went without a miss in real play");
  if (broken.isEmpty()) return {};
  return QStringLiteral("the review schedule of %1: %2 (box %3 due %4%5 -> box %6 due %7%8)")
      .arg(idiom, broken, QString::number(a.box), a.due.toString(Qt::ISODate),
           a.learned ? QStringLiteral(", 覚えた") : QString(), QString::number(b.box),
           b.due.toString(Qt::ISODate), b.learned ? QStringLiteral(", 覚えた") : QString());
}

// The two checks on the practice button apply whatever mode the page was opened in; the comparison
// of progress needs a real game under way at that moment.
QStringList NotebookRules::pageFaults() const {
  const Progress& was = atPage_;
  const Progress now = progress();
  if (practicePressed_ && !now.practice && now.question != was.question)
    return {QStringLiteral("熟語帳's practice set a question in real play")};
  if (practicePressed_ && now.practice && now.question != was.question) {
    for (const QString& idiom : scene_.form->Mondai)
      if (scene_.form->Jukugocho().value(idiom).review.learned)
        return {QStringLiteral("熟語帳's review dealt %1, marked 覚えた").arg(idiom)};
  }
  // A cleared game is left by any switch to practice; the title takes up the saved game.
  if (was.practice || was.title || was.gameClear) return {};
  // In practice the total counts the drill's drops (it is not shown); the real total comes back
  // with the real game.
  const bool totalKept = now.practice || now.total == was.total;
  // Opened at a total of 40, the page may leave practice at 3, but back in real play 40 must stand
  // again.
  if (now.kyu == was.kyu && now.stage == was.stage && totalKept && now.high == was.high &&
      now.seiseki == was.seiseki)
    return {};
  return {QStringLiteral("the notebook page changed real play: grade %1 stage %2 total %3 went "
                         "to grade %4 stage %5 total %6%7")
              .arg(was.kyu)
              .arg(was.stage)
              .arg(was.total)
              .arg(now.kyu)
              .arg(now.stage)
              .arg(now.total)
              .arg(now.high != was.high || !(now.seiseki == was.seiseki)
                       ? QStringLiteral(", the records changed")
                       : QString())};
}
