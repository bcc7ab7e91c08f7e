// "seiseki.dat", the achievements. Entries that make no sense give way to fresh ones; the rest come
// back as written, fill the results table, and are written back unchanged.
#include "fuzz/harness.h"
#include "game/record_check.h"
#include "save/date_time.h"
#include "secondary/form2.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytesOf(QByteArrayView(data, static_cast<qsizetype>(size)));
  TSeiseki rec;
  readInto(bytes, rec);
  const TSeiseki expected = sanitized(rec, {200, 350, 550, 800});
  for (int g = 0; g < 4; ++g) {
    fuzz::require(
        expected.Tesu[g] >= 0 && expected.HighScore[g] > 0 && isDayCountInRange(expected.Kaiden[g]),
        "sanitized achievements make sense");
  }

  fuzz::writeUserFiles({{QStringLiteral("seiseki.dat"), bytes}});
  fuzz::Run run;
  fuzz::require(fuzz::startAndResume(run), "the game starts");
  TForm1& f = *run.form;
  fuzz::require(f.Seiseki == expected, "the achievements as read");
  f.BtnSeisekiClick();
  const QVector<QStringList>& table = f.Form2()->StringGrid1.cells;
  fuzz::require(table.size() == 5, "five rows in the results table");
  for (const QStringList& row : table) fuzz::require(row.size() == 4, "four columns");
  fuzz::playOnAndClose(run);
  return 0;
}
