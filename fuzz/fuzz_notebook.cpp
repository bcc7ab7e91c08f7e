// 熟語帳's file as the game meets it at start: read, or set aside with one message and a fresh
// notebook; either way the game plays on, records, and what it saves is a notebook it reads.
// Dictionary: fuzz/dict/notebook.dict
// Largest input: 4096
#include "fuzz/harness.h"
#include "notebook/notebook_file.h"
#include "notebook/notebook_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytesOf(QByteArrayView(data, static_cast<qsizetype>(size)));
  const std::optional<Notebook> expected = parseNotebook(bytes);
  fuzz::writeUserFiles({{kNotebookFileName, bytes}});
  fuzz::Run run;
  fuzz::require(fuzz::startAndResume(run), "the game starts");
  TForm1& f = *run.form;
  const qsizetype told = run.host.messages.filter(QStringLiteral("熟語帳")).size();
  fuzz::require(told == (expected ? 0 : 1), "a damaged notebook is told once, a whole one not");
  fuzz::require(f.Jukugocho() == expected.value_or(Notebook{}), "the notebook as read or fresh");
  Notebook atClose;
  fuzz::playOnAndClose(run, [&](const TForm1& closed) { atClose = closed.Jukugocho(); });
  const NotebookLoad saved = loadNotebook(fuzz::folders().dataFolda);
  fuzz::require(saved.status == NotebookLoad::Status::Read && saved.notebook == atClose,
                "the notebook read back as saved");
  return 0;
}
