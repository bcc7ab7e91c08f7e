// "record1.dat" without playing: read, checked, saved where the game saves it and read back. A
// whole record comes back byte for byte (Booleans as 0 or 1, padding as 0); what the checks trust
// has whole boards and fields in range.
#include <algorithm>

#include "fuzz/harness.h"
#include "fuzz/write_back.h"
#include "game/record_check.h"

namespace {

// The board as a sorted list of what stands on it: -1 (the gap) and the tiles.
bool holdsTilesOnce(std::array<qint32, 16> cells, qint32 without) {
  std::sort(cells.begin(), cells.end());
  std::array<qint32, 16> expected{};
  int next = 0;
  if (without >= 0) expected[next++] = -1;
  for (qint32 tile = 0; tile < 16; ++tile)
    if (tile != without) expected[next++] = tile;
  return cells == expected;
}

void requireTrustedMakesSense(const TDataRec1& r) {
  fuzz::require(r.Kyu >= 1 && r.Kyu <= 4 && r.Stage >= 0 && r.Stage <= 10 && r.Level >= 0 &&
                    r.Level <= 101 && r.PanelMoveCount >= 0 && r.TotalCount >= 0,
                "a trusted record's numbers are in range");
  fuzz::require(r.OutPanelNo >= 0 && r.OutPanelNo < 16 && r.SpaceNo >= 0 && r.SpaceNo < 16,
                "a trusted record's cells are on the board");
  fuzz::require(holdsTilesOnce(r.ShutudaiPanelNo, r.OutPanelNo), "the question's board is whole");
  const bool live = holdsTilesOnce(r.PanelNo, r.OutPanelNo) && r.PanelNo[r.SpaceNo] == -1;
  const bool judged = holdsTilesOnce(r.PanelNo, -1) && r.PanelNo[r.SpaceNo] == r.OutPanelNo;
  fuzz::require(live || judged, "the board in play is whole");
  for (int i = 0; i < 4; ++i)
    fuzz::require(r.ShutudaiNo[i] >= 0 && r.HighScore[i] > 0, "idioms and high scores in range");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytesOf(QByteArrayView(data, static_cast<qsizetype>(size)));
  TDataRec1 rec;
  const int used = readInto(bytes, rec);
  fuzz::require(used == std::min<qsizetype>(bytes.size(), kDataRec1Size), "bytes used");
  if (used == kDataRec1Size) {
    QByteArray expected = bytes.left(kDataRec1Size);
    for (int at : {8, 9, 10, 11, 112}) expected[at] = expected[at] ? 1 : 0;
    for (int at : {113, 114, 115}) expected[at] = 0;
    fuzz::require(toBytes(rec) == expected, "a whole record is written as read");
    if (isTrustworthy(rec)) requireTrustedMakesSense(rec);
  }
  fuzz::require(!isTrustworthy(rec, used) || used == kDataRec1Size, "a short record is refused");

  static const fuzz::SaveParts companions(12);
  fuzz::SaveParts parts = companions;
  parts.rec1 = rec;
  static const bool keyFile = (fuzz::putUserFile(QStringLiteral("record3.ini"), {}), true);
  Q_UNUSED(keyFile);
  const LoadedGame back = fuzz::saveAndLoad(parts, SavedFile::Record1);
  fuzz::require(back.hasGame && back.rec1Bytes == kDataRec1Size && back.rec1 == rec,
                "the record reads back as saved");
  return 0;
}
