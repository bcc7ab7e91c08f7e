// "record.txt", the texts of the saved question in the ANSI code page. With its 12 lines the game
// is resumed with these texts, however odd (short, long, undecodable), judged and saved again;
// with fewer it is not offered.
// Dictionary: fuzz/dict/idioms.dict
#include "fuzz/harness.h"
#include "robustness/saved_state.h"
#include "text/ansi_codec.h"
#include "text/line_split.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytesOf(QByteArrayView(data, static_cast<qsizetype>(size)));
  const QStringList lines = splitLines(decodeAnsi(bytes).text);

  static const QByteArray record = fuzz::companionRecord1(5);
  static const QByteArray keys = fuzz::companionRecord3(5);
  fuzz::writeUserFiles({{QStringLiteral("record1.dat"), record},
                        {QStringLiteral("record3.ini"), keys},
                        {QStringLiteral("record.txt"), bytes}});
  fuzz::Run run;
  fuzz::require(fuzz::startAndResume(run), "the game starts");
  fuzz::require(run.offered == (lines.size() >= 12), "offered exactly with 12 lines");
  if (run.offered) {
    fuzz::require(differencesFromSaved(*run.form, readSaved(fuzz::folders().dataFolda), true),
                  "resumed");
    for (int i = 0; i < 4; ++i)
      fuzz::require(run.form->Mondai[i] == lines[3 * i], "the idioms are the file's lines");
  }
  fuzz::playOnAndClose(run);
  return 0;
}
