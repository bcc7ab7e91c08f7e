// Loading the idiom pools and choosing the idioms of a question.
#include <QDir>
#include <QFile>
#include <utility>

#include "app/form1.h"
#include "app/texts.h"
#include "pool/idiom_list.h"
#include "pool/question_choice.h"
#include "secondary/form2_texts.h"
#include "text/text_file.h"

// Fills the built-in and added idiom pools and draws a question's four idioms from them. Both
// pools share one run of positions: built-in idioms take 0 to Jukugos - 1 and the added ones
// follow. LoadPools reads the built-in list first, because the added list is checked against it,
// and reports failure when the two hold too few idioms for SelectMondai.
bool TForm1::LoadJukugo() {
  const QString path = DataFile(form2_texts::kJukugoFile);
  const std::optional<QStringList> lines = readUtf8Lines(path);
  // An unreadable file empties the pool; the return value tells it apart from a file that yielded
  // no idioms.
  const IdiomList list = lines ? parseJukugo(*lines) : IdiomList{};
  JukugoSL = list.jukugo;
  ImiSL = list.imi;
  YomiSL = list.yomi;
  Jukugos = list.size();
  ShutudaiSumi = QVector<bool>(Jukugos, false);
  return lines.has_value();
}

bool TForm1::LoadPools() {
  const bool builtinRead = LoadJukugo();
  LoadTuikaMondai();
  // Four different idioms make a question; with fewer the choice could never finish.
  if (builtinRead && Jukugos + TuikaJukugos >= kIdiomLength) return true;
  host_.showMessage(
      texts::kJukugoMissing.arg(QDir::toNativeSeparators(DataFile(form2_texts::kJukugoFile))));
  return false;
}

void TForm1::LoadTuikaMondai() {
  const QString path = DataFolda + QLatin1Char('/') + form2_texts::kTuikaMondaiFile;
  // Without the file the added pool keeps its present state.
  if (!QFile::exists(path)) return;
  const std::optional<AnsiLines> file = readAnsiLines(path);
  const IdiomList list = file ? checkTuikaMondai(file->lines, JukugoSL).offered : IdiomList{};
  TuikaJukugos = list.size();
  if (TuikaJukugos > 0) {
    TuikaShutudaiSumi = QVector<bool>(TuikaJukugos, false);
    TuikaJukugoSL = list.jukugo;
    TuikaImiSL = list.imi;
    TuikaYomiSL = list.yomi;
  } else {
    TuikaShutudaiCount = 0;
  }
}

// A preset is taken and cleared in one go, so it serves one question only; without one, each
// position comes from pickPosition.
void TForm1::SelectMondai() {
  UsedFlags flags{ShutudaiSumi, ShutudaiCount, TuikaShutudaiSumi, TuikaShutudaiCount};
  // A practice from the notebook brings its own idioms and leaves the round's flags alone.
  const std::optional<std::array<int, 4>> preset = std::exchange(presetPositions_, std::nullopt);
  if (!preset) startNewRoundIfNeeded(flags);
  reviewQuestion_ = preset.has_value();
  const auto random = [this](int n) { return host_.random(n); };
  for (int i = 0; i < 4; ++i) {
    const int p = preset ? (*preset)[i] : pickPosition(flags, random);
    const bool builtin = p < Jukugos;
    // With 500 built-in idioms, position 503 is entry 3 of the added lists.
    const int index = builtin ? p : p - Jukugos;
    Mondai[i] = builtin ? JukugoSL[index] : TuikaJukugoSL[index];
    HintBun[i] = builtin ? ImiSL[index] : TuikaImiSL[index];
    Yomigana[i] = builtin ? YomiSL[index] : TuikaYomiSL[index];
    ShutudaiNo[i] = p;
  }
}
