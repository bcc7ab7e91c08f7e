// 熟語帳 at its largest: 850 built-in idioms, 20,000 of the player's own and a notebook that
// holds every one of them. Times, offscreen, the page from the key press to its first frame,
// a keystroke of the search (an input method's text, as a player types) until the table is
// repainted, and recording a judgement (the four counts and the atomic write of the file).
#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "notebook/notebook_store.h"
#include "qt/form2_dialog.h"
#include "secondary/form2.h"
#include "support/fake_host.h"

namespace {

constexpr int kBuiltin = 850;
constexpr int kPlayers = 20'000;
constexpr int kOpens = 20;
constexpr int kKeystrokes = 400;
constexpr int kRecords = 50;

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
                      QDate(2026, 11, 1).addDays(i % 40)};
  return nb;
}

double percentile(QVector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min<qsizetype>(v.size() - 1, static_cast<qsizetype>(p * v.size()))];
}

void row(const char* what, const QVector<double>& ms, double goalMs) {
  std::printf("%-34s p50 %7.2f ms  p99 %7.2f ms  max %7.2f ms  goal %5.0f ms  p99/goal %.2f\n",
              what, percentile(ms, 0.5), percentile(ms, 0.99), percentile(ms, 1.0), goalMs,
              percentile(ms, 0.99) / goalMs);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QVector<PoolIdiom> idioms = pool();
  const Notebook notebook = fullNotebook(idioms);
  QTemporaryDir dir;
  FakeHost host;
  TForm2 form(host, dir.path() + u'/', dir.path());

  QVector<double> opens, keys;
  QElapsedTimer clock;
  const QStringList queries = {QStringLiteral("あ"),   QStringLiteral("い"), QStringLiteral("う"),
                               QStringLiteral("意味"), QStringLiteral("12"), QStringLiteral("カ")};
  int key = 0;
  host.onModal = [&](TForm2& f) {
    Form2Dialog dialog(f);
    dialog.show();
    dialog.repaint();  // the first frame
    QApplication::processEvents();
    opens << clock.nsecsElapsed() / 1e6;
    if (opens.size() == kOpens) {
      auto* search = dialog.findChild<QLineEdit*>();
      auto* table = dialog.findChildren<QTableView*>().last();
      for (int i = 0; i < kKeystrokes; ++i) {
        QString typed = queries[key++ % queries.size()];
        QElapsedTimer k;
        k.start();
        QInputMethodEvent e(typed, {});
        QApplication::sendEvent(search, &e);
        table->viewport()->repaint();
        keys << k.nsecsElapsed() / 1e6;
        QInputMethodEvent clear(QString(), {});
        QApplication::sendEvent(search, &clear);
      }
    }
    f.Close();
  };
  for (int i = 0; i < kOpens; ++i) {
    clock.start();
    form.ShowJukugocho(idioms, notebook);
  }

  QVector<double> records;
  Notebook growing = notebook;
  for (int i = 0; i < kRecords; ++i) {
    const std::array<QString, 4> four = {idioms[i].idiom, idioms[i + 1].idiom, idioms[i + 2].idiom,
                                         idioms[i + 3].idiom};
    QElapsedTimer r;
    r.start();
    recordQuestion(growing, four, {true, false, true, false}, PlayKind::Real, QDate(2026, 12, 17));
    if (!saveNotebook(dir.path(), growing)) return 1;
    records << r.nsecsElapsed() / 1e6;
  }

  std::printf("熟語帳: %d built-in + %d player's idioms, notebook of %lld\n", kBuiltin, kPlayers,
              static_cast<long long>(notebook.size()));
  row("page open to first frame", opens, 100);
  row("search keystroke to repaint", keys, 16);
  row("recording a judgement (and write)", records, 16);
  return 0;
}
