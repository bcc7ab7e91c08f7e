/*
 * Reads a save folder back through the game's own loader and reports, as lines of text, what
 * breaks the rules for saved files or disagrees with a running form. An empty list means no fault
 * was found. The load result from readSaved feeds both the check of the files alone and the
 * field-by-field comparison, while savedFileBytes bypasses parsing so that two moments of a folder
 * can be compared byte for byte.
 */
#include "robustness/saved_state.h"

#include <algorithm>
#include <optional>

#include "app/form1.h"
#include "file/file_bytes.h"
#include "game/record_check.h"
#include "text/ansi_codec.h"

namespace {

struct Diff {
  QStringList list;
  template <typename A, typename B>
  void same(const char* what, const A& live, const B& saved) {
    if (!(live == saved))
      list << QStringLiteral("%1 differs from the saved game").arg(QLatin1String(what));
  }
};

}  // namespace

LoadedGame readSaved(const QString& folder) {
  return loadGame(folder, TDataRec1{}, TDataRec3{}, TSeiseki{});
}

QStringList savedFileViolations(const QString& folder) {
  const LoadedGame saved = readSaved(folder);
  QStringList faults;
  // A folder without a game or without achievements gives no faults here, so a caller that needs a
  // save to exist must check that separately.
  if (saved.hasGame) {
    if (saved.rec1Bytes != kDataRec1Size || !isTrustworthy(saved.rec1))
      faults << QStringLiteral("the saved game record is not one the game trusts");
    if (!isTrustworthy(saved.rec3, saved.rec1.Level))
      faults << QStringLiteral("the saved scramble history is out of range");
    if (!saved.hasIdioms) faults << QStringLiteral("record.txt lacks its 12 lines");
  }
  if (saved.hasSeiseki) {
    if (saved.seisekiBytes != kSeisekiSize) faults << QStringLiteral("seiseki.dat is cut short");
    const std::array<qint32, 4> unused{1, 1, 1, 1};
    // Any value that sanitizing would change makes the two records unequal, which is how a needed
    // repair shows up.
    if (sanitized(saved.seiseki, unused) != saved.seiseki)
      faults << QStringLiteral("seiseki.dat holds values the game would throw away");
  }
  return faults;
}

QStringList differencesFromSaved(const TForm1& f, const LoadedGame& saved, bool afterResume) {
  const TDataRec1& r = saved.rec1;
  Diff d;
  d.same("Stage", f.Stage, r.Stage);
  d.same("Level", f.Level, r.Level);
  d.same("StageClear", f.StageClear, r.StageClear);
  d.same("GiveUp", f.GiveUp, r.GiveUp);
  d.same("GameClear", f.GameClear, r.GameClear);
  // Restored, a question is being solved only when it was, was not given up, and has its gap.
  const bool gap = std::count(r.PanelNo.begin(), r.PanelNo.end(), -1) == 1;
  // With two cells at -1 the count is 2, so a resumed game is expected to have Kaitothu false even
  // if the record says true.
  d.same("Kaitothu", f.Kaitothu, afterResume ? r.Kaitothu && !r.GiveUp && gap : r.Kaitothu);
  d.same("Kyu", f.Kyu, r.Kyu);
  for (int c = 0; c < 16; ++c) d.same("the board", f.Ban.Map[c].No, r.PanelNo[c]);
  d.same("OutPanelNo", f.Ban.OutPanelNo, r.OutPanelNo);
  d.same("SpaceNo", f.Ban.SpaceNo, r.SpaceNo);
  d.same("PanelMoveCount", f.PanelMoveCount, r.PanelMoveCount);
  d.same("TotalCount", f.TotalCount, r.TotalCount);
  // The live array is read from index 1 and the saved one from 0: HighScore[1] pairs with
  // r.HighScore[0].
  for (int g = 1; g <= 4; ++g) d.same("HighScore", f.HighScore[g], r.HighScore[g - 1]);
  for (int c = 0; c < 16; ++c)
    d.same("ShutudaiPanelNo", f.Ban.ShutudaiPanelNo[c], r.ShutudaiPanelNo[c]);
  // A character the code page cannot hold is saved as '?': compare what the file can say.
  const auto text = [afterResume](const QString& s) {
    return afterResume ? s : decodeAnsi(encodeAnsi(s).bytes).text;
  };
  for (int i = 0; i < 4; ++i) {
    d.same("ShutudaiNo", f.ShutudaiNo[i], r.ShutudaiNo[i]);
    d.same("the idioms", text(f.Mondai[i]), saved.idioms.Mondai[i]);
    d.same("the meanings", text(f.HintBun[i]), saved.idioms.HintBun[i]);
    d.same("the readings", text(f.Yomigana[i]), saved.idioms.Yomigana[i]);
  }
  // Only the first Level entries are compared. The clamp keeps a bad Level from driving the index:
  // 500 compares 101 entries, -3 none.
  const int moves = std::clamp(r.Level, 0, 101);
  for (int k = 0; k < moves; ++k) {
    d.same("MovePanelNo", f.Ban.MovePanelNo[k], saved.rec3.MovePanelNo[k]);
    d.same("OldSpaceNo", f.Ban.OldSpaceNo[k], saved.rec3.OldSpaceNo[k]);
  }
  d.same("the hint flag", afterResume ? f.IsShowHint : f.PanelHint[0].visible, r.HintHyoji);
  // Loops reuse one label, so three wrong tiles would otherwise give the same line three times.
  d.list.removeDuplicates();
  return d.list;
}

std::map<QString, QByteArray> savedFileBytes(const QString& folder) {
  std::map<QString, QByteArray> files;
  for (const char* name : {"record1.dat", "record3.ini", "record.txt", "seiseki.dat"}) {
    const QString file = QLatin1String(name);
    if (const std::optional<QByteArray> bytes = readFileBytes(folder + QLatin1Char('/') + file))
      files[file] = *bytes;
  }
  return files;
}
