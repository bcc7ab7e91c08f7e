// "jukugo.txt", the built-in idioms in UTF-8. Only groups whose idiom is four code units long are
// taken; with four or more the game starts and asks only those, otherwise it says why it cannot.
// Dictionary: fuzz/dict/idioms.dict
#include "fuzz/harness.h"
#include "pool/idiom_list.h"
#include "robustness/invariants.h"
#include "text/line_split.h"
#include "text/utf8_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytesOf(QByteArrayView(data, static_cast<qsizetype>(size)));
  const IdiomList list = parseJukugo(splitLines(decodeUtf8(bytes)));
  fuzz::require(list.imi.size() == list.size() && list.yomi.size() == list.size(), "whole groups");
  for (const QString& idiom : list.jukugo) fuzz::require(idiom.size() == 4, "four code units");

  fuzz::folders().writeData(QStringLiteral("jukugo.txt"), bytes);
  fuzz::clearUserFolder();
  fuzz::Run run;
  const bool started = fuzz::startAndResume(run);
  fuzz::require(started == (list.size() >= 4), "starts exactly with four idioms or more");
  if (!started) return 0;
  TForm1& f = *run.form;
  for (int question = 0; question < 6; ++question) {
    fuzz::require(questionViolations(f), "a question from the list");
    for (int k = f.Level - 1; k >= 0; --k) f.PanelMojiClick(f.Ban.MovePanelNo[k]);
    f.PanelMojiClick(f.Ban.OutPanelNo);
    fuzz::checkGame(f, "judged");
    f.BtnShutudaiClick();
    fuzz::checkGame(f, "the next question");
  }
  fuzz::playOnAndClose(run);
  return 0;
}
