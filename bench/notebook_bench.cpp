// 熟語帳 at its largest: 850 built-in idioms, 20,000 of the player's own and a notebook that
// holds every one of them. Times, offscreen, the page from the key press to its first frame,
// a keystroke of the search (an input method's text, as a player types) until the table is
// repainted, and recording a judgement: what the judgement waits for (the four counts and the
// hand-over to the writer), and apart, the write itself, which runs beside the game; and the
// choice of a 復習's four idioms from the whole notebook.
#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>

#include "notebook/notebook_store.h"
#include "notebook/notebook_writer.h"
#include "notebook/review_choice.h"
#include "qt/form2_dialog.h"
#include "qt/notebook_rehearsal.h"
#include "secondary/form2.h"
#include "support/fake_host.h"

namespace {

constexpr int kBuiltin = 850;
constexpr int kPlayers = 20'000;
constexpr int kOpens = 41;  // the first, then 40
constexpr int kKeystrokes = 400;
constexpr int kRecords = 50;
constexpr int kReviews = 200;

QChar kanji(int n) {
  return QChar(0x4E00 + n % 20'000);
}
QChar kana(int n) {
  return QChar(u'ぁ' + n % 83);
}

QVector<PoolIdiom> pool() {
  QVector<PoolIdiom> out;
  for (int i = 0; i < kBuiltin + kPlayers; ++i) {
    const QString idiom = QString(kanji(i)) + kanji(i / 7 + 3) + kanji(i / 49 + 11) + kanji(i * 13);
    QString reading;
    for (int k = 0; k < 8; ++k) reading += kana(i * 31 + k * 7);
    out.push_back({idiom, reading, QStringLiteral("意味の説明") + QString::number(i)});
  }
  return out;
}

Notebook fullNotebook(const QVector<PoolIdiom>& p) {
  Notebook nb;
  for (int i = 0; i < p.size(); ++i)
    nb[p[i].idiom] = {{i % 9 + 1, i % 9 / 2, i % 9 + 1 - i % 9 / 2},
                      {i % 3, i % 3, 0},
                      QDate(2026, 1, 1).addDays(i % 300),
                      QDate(2026, 11, 1).addDays(i % 40),
                      {1 + i % kReviewBoxes, QDate(2026, 12, 1).addDays(i % 40), i % 11 == 0},
                      QTime(i % 24, i % 60)};
  return nb;
}

double percentile(QVector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min<qsizetype>(v.size() - 1, static_cast<qsizetype>(p * v.size()))];
}

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// One figure's samples: the time on the clock, and the processor time of the game's thread
// over the same span, which other work on a loaded machine blurs less.
struct Samples {
  QVector<double> wall, cpu;
};

class Span {
 public:
  Span() : cpu_(threadCpuMs()) { clock_.start(); }
  void end(Samples& into) const {
    into.wall << clock_.nsecsElapsed() / 1e6;
    into.cpu << threadCpuMs() - cpu_;
  }

 private:
  QElapsedTimer clock_;
  double cpu_;
};

// A goal of 0: a figure shown for its size, not held to a goal.
void row(const char* what, const Samples& s, double goalMs) {
  std::printf("%-30s p50 %7.2f  p99 %7.2f  max %7.2f ms", what, percentile(s.wall, 0.5),
              percentile(s.wall, 0.99), percentile(s.wall, 1.0));
  if (!s.cpu.isEmpty())
    std::printf("  cpu p50 %6.2f  p99 %6.2f ms", percentile(s.cpu, 0.5), percentile(s.cpu, 0.99));
  if (goalMs > 0)
    std::printf("  goal %3.0f ms  p99/goal %.2f", goalMs, percentile(s.wall, 0.99) / goalMs);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QVector<PoolIdiom> idioms = pool();
  const Notebook notebook = fullNotebook(idioms);
  QTemporaryDir dir;
  FakeHost host;
  TForm2 form(host, dir.path() + u'/', dir.path());

  Samples opens, keys;
  std::optional<Span> opening;
  const QStringList queries = {QStringLiteral("あ"),   QStringLiteral("い"), QStringLiteral("う"),
                               QStringLiteral("意味"), QStringLiteral("12"), QStringLiteral("カ")};
  int key = 0;
  host.onModal = [&](TForm2& f) {
    Form2Dialog dialog(f);
    dialog.show();
    dialog.repaint();  // the first frame
    QApplication::processEvents();
    opening->end(opens);
    if (opens.wall.size() == kOpens) {
      auto* search = dialog.findChild<QLineEdit*>();
      auto* table = dialog.findChildren<QTableView*>().last();
      for (int i = 0; i < kKeystrokes; ++i) {
        QString typed = queries[key++ % queries.size()];
        const Span keystroke;
        QInputMethodEvent e(typed, {});
        QApplication::sendEvent(search, &e);
        table->viewport()->repaint();
        keystroke.end(keys);
        QInputMethodEvent clear(QString(), {});
        QApplication::sendEvent(search, &clear);
      }
    }
    f.Close();
  };
  // What the game does in idle time after its first frame, before the player can open the page.
  Samples rehearsal;
  {
    const Span span;
    view::rehearseNotebookPage(idioms, notebook);
    span.end(rehearsal);
  }
  for (int i = 0; i < kOpens; ++i) {
    opening.emplace();
    form.ShowJukugocho(idioms, notebook);
  }

  Samples records, writes;
  Notebook growing = notebook;
  growing.detach();  // the game's notebook is its own, not shared with the page's source
  NotebookWriter writer;
  for (int i = 0; i < kRecords; ++i) {
    const std::array<QString, 4> four = {idioms[i].idiom, idioms[i + 1].idiom, idioms[i + 2].idiom,
                                         idioms[i + 3].idiom};
    const Span recording;
    QElapsedTimer writing;
    writing.start();
    // As the game does at a judgement.
    if (writer.takeFailure()) return 1;
    recordQuestion(growing, four, {true, false, true, false}, PlayKind::Real, QDate(2026, 12, 17));
    writer.save(dir.path(), growing);
    recording.end(records);
    // Questions are seconds apart: the write is done before the next one ends.
    writer.waitUntilWritten();
    writes.wall << writing.nsecsElapsed() / 1e6;
  }
  if (writer.takeFailure()) return 1;

  // As the game does when 復習 is pressed: the pool's order, then the choice.
  Samples reviews;
  for (int i = 0; i < kReviews; ++i) {
    const Span choosing;
    QStringList order;
    order.reserve(idioms.size());
    for (const PoolIdiom& p : idioms) order << p.idiom;
    const ReviewChoice choice = chooseReview(growing, order, QDate(2026, 12, 1).addDays(i % 60), 4);
    choosing.end(reviews);
    if (choice.idioms.size() != 4) return 1;
  }

  std::printf("熟語帳: %d built-in + %d player's idioms, notebook of %lld\n", kBuiltin, kPlayers,
              static_cast<long long>(notebook.size()));
  // The program's first table, list and field are polished and its fonts loaded by the
  // rehearsal, as in the game; the first open after it is held to the goal of every open.
  const Samples first{{opens.wall.front()}, {opens.cpu.front()}};
  opens.wall.removeFirst();
  opens.cpu.removeFirst();
  row("rehearsal, idle after 1st frame", rehearsal, 0);
  row("first page open of the program", first, 50);
  row("page open to first frame", opens, 100);
  row("search keystroke to repaint", keys, 16);
  row("recording a judgement", records, 16);
  row("  its write, beside the game", writes, 0);
  row("choosing a review", reviews, 5);
  return 0;
}
