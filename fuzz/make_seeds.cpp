// Writes the seed corpora of the fuzz targets: the files the game really writes at the moments
// that matter (a question being solved, hints shown, given up, judged, a finished game with a new
// record, a later grade, the switch to practice), the byte-exact fixtures of the tests, and the
// data files the program ships.
//
// Usage: fuzz_make_seeds <source folder> <corpus folder>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "fuzz/harness.h"

namespace {

QString corpus;

void put(const QString& target, const QString& name, const QByteArray& bytes) {
  QDir().mkpath(corpus + QLatin1Char('/') + target);
  QFile file(corpus + QLatin1Char('/') + target + QLatin1Char('/') + name);
  fuzz::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "seed written");
  file.write(bytes);
}

QByteArray readAll(const QString& path) {
  QFile file(path);
  fuzz::require(file.open(QIODevice::ReadOnly), "file read");
  return file.readAll();
}

// The hex fixtures of the tests: '#' starts a comment, the rest is hex bytes.
QByteArray fromHexFixture(const QString& path) {
  QByteArray hex;
  for (const QByteArray& line : readAll(path).split('\n')) hex += line.split('#').first();
  return QByteArray::fromHex(hex);
}

// Copies the four saved files of the game as it stands, after closing it, as seeds named `state`.
void keep(const QString& state) {
  const QString user = fuzz::folders().dataFolda + QLatin1Char('/');
  put(QStringLiteral("record1"), state, readAll(user + QStringLiteral("record1.dat")));
  put(QStringLiteral("record3"), state, readAll(user + QStringLiteral("record3.ini")));
  put(QStringLiteral("record_txt"), state, readAll(user + QStringLiteral("record.txt")));
  put(QStringLiteral("seiseki"), state, readAll(user + QStringLiteral("seiseki.dat")));
  put(QStringLiteral("ansi"), state, readAll(user + QStringLiteral("record.txt")));
}

struct Play {
  FakeHost host{7};
  std::unique_ptr<TForm1> form;

  Play() {
    fuzz::clearUserFolder();
    fuzz::folders().attach(host);
    form = std::make_unique<TForm1>(host);
    fuzz::require(form->FormCreate(), "the game starts");
    for (int i = 0; i < 3; ++i) form->Timer1Timer();
  }
  void solve() {
    for (int k = form->Level - 1; k >= 0; --k) form->PanelMojiClick(form->Ban.MovePanelNo[k]);
    form->PanelMojiClick(form->Ban.OutPanelNo);
    form->BtnShutudaiClick();
  }
  void slide() {
    for (Direction d : {Direction::Left, Direction::Up, Direction::Right, Direction::Down}) {
      if (tileFor(form->Ban, d) >= 0) {
        form->PanelMojiClick(tileFor(form->Ban, d));
        return;
      }
    }
  }
  void closeAndKeep(const QString& state) {
    form->FormCloseQuery();
    keep(state);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_make_seeds <source folder> <corpus folder>\n");
    return 2;
  }
  const QString source = QString::fromLocal8Bit(argv[1]);
  corpus = QString::fromLocal8Bit(argv[2]);

  {
    Play p;
    p.slide();
    p.closeAndKeep(QStringLiteral("solving"));
  }
  {
    Play p;
    p.solve();
    p.solve();
    p.form->BtnHintClick();
    p.slide();
    p.closeAndKeep(QStringLiteral("hint-stage3"));
  }
  {
    Play p;
    p.slide();
    p.form->BtnKaitoClick();
    p.closeAndKeep(QStringLiteral("given-up"));
  }
  {
    Play p;
    p.slide();
    p.slide();
    p.form->PanelMojiClick(p.form->Ban.OutPanelNo);
    p.closeAndKeep(QStringLiteral("judged"));
  }
  {
    Play p;
    for (int stage = 0; stage < 10; ++stage) p.solve();
    p.closeAndKeep(QStringLiteral("second-game"));  // the first one cleared with a new record
  }
  {
    Play p;
    p.form->ComboBoxKyuClosePopup(3);
    for (int stage = 0; stage < 6; ++stage) p.solve();
    p.slide();
    p.closeAndKeep(QStringLiteral("grade4-stage7"));
  }
  {
    Play p;
    p.solve();
    p.form->RadioButtonHonbanChange(false);
    keep(QStringLiteral("practice-switch"));
  }

  put(QStringLiteral("record1"), QStringLiteral("fixture"),
      fromHexFixture(source + QStringLiteral("/tests/data/record1_known.hex")));
  put(QStringLiteral("seiseki"), QStringLiteral("fixture"),
      fromHexFixture(source + QStringLiteral("/tests/data/seiseki_known.hex")));

  const QString data = fuzz::folders().program + QStringLiteral("/Data/");
  put(QStringLiteral("jukugo"), QStringLiteral("shipped"),
      readAll(source + QStringLiteral("/Data/jukugo.txt")));
  put(QStringLiteral("jukugo"), QStringLiteral("five"), makeJukugo(5));
  put(QStringLiteral("jukugo"), QStringLiteral("three"), makeJukugo(3));
  const QByteArray tuika = readAll(data + QStringLiteral("tuikamondai.txt"));
  put(QStringLiteral("tuikamondai"), QStringLiteral("template"), tuika);
  put(QStringLiteral("tuikamondai"), QStringLiteral("added"),
      tuika + QByteArray(
                  "\x8f\x74\x89\xc4\x8f\x48\x93\x7e\r\n\x88\xd3\x96\xa1\r\n\x82\xe6\x82\xdd\r\n"));
  put(QStringLiteral("ansi"), QStringLiteral("help"), readAll(data + QStringLiteral("help.txt")));
  put(QStringLiteral("ansi"), QStringLiteral("template"), tuika);
  return 0;
}
