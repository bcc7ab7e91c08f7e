// "NewTuikamondai.txt", the player's own idioms in the ANSI code page. The game counts the groups
// it takes, asks them among the built-in ones, shows the file in its editor, saves it again, and
// resumes a question of them by their texts.
// Dictionary: fuzz/dict/idioms.dict
#include "fuzz/harness.h"
#include "pool/idiom_list.h"
#include "secondary/form2.h"
#include "text/ansi_codec.h"
#include "text/line_split.h"
#include "text/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytesOf(QByteArrayView(data, static_cast<qsizetype>(size)));
  const QStringList lines = splitLines(decodeAnsi(bytes).text);
  const IdiomList list = parseTuikaMondai(lines);
  const QString file = QStringLiteral("NewTuikamondai.txt");

  fuzz::writeUserFiles({{file, bytes}});
  fuzz::Run run;
  fuzz::require(fuzz::startAndResume(run), "the game starts");
  TForm1& f = *run.form;
  const IdiomList asked = withoutRepeats(list, f.JukugoSL);
  fuzz::require(f.TuikaJukugos == asked.size() && f.TuikaJukugoSL == asked.jukugo,
                "the added idioms as parsed, each idiom once");
  for (int question = 0; question < 4; ++question) {
    for (int k = f.Level - 1; k >= 0; --k) f.PanelMojiClick(f.Ban.MovePanelNo[k]);
    f.PanelMojiClick(f.Ban.OutPanelNo);
    f.BtnShutudaiClick();
    fuzz::checkGame(f, "a question with the added idioms");
  }
  bool shown = false;
  run.host.onModal = [&](TForm2& editor) {
    shown = true;
    fuzz::require(editor.MemoHelp.lines == lines, "the editor shows the file");
    editor.BtnTuikaOKClick();
    if (!editor.IsSaved()) {
      // A character the file cannot hold, or groups the game would skip (the fake host answers
      // No to saving them anyway): the player is told, and the text stays.
      editor.BtnTuikaCancelClick();
      return;
    }
    const std::optional<AnsiLines> again =
        readAnsiLines(fuzz::folders().dataFolda + QLatin1Char('/') + file);
    fuzz::require(again && again->lines == lines, "saved as shown");
  };
  f.BtnTuikaMondaiClick();
  run.host.onModal = nullptr;
  fuzz::require(shown, "the editor opens");
  fuzz::playOnAndClose(run);

  fuzz::Run again;
  fuzz::require(fuzz::startAndResume(again), "the game starts again");
  fuzz::require(again.offered, "the closed game is offered");
  fuzz::playOnAndClose(again);
  return 0;
}
