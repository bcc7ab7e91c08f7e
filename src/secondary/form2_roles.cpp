// The roles the main window fills the window for, and showing and closing it.
#include <QFileInfo>
#include <QLocale>

#include "secondary/form2.h"
#include "secondary/form2_texts.h"
#include "secondary/results_table.h"
#include "text/text_file.h"

void TForm2::ShowHelp() {
  SetRoleVisibility(true, false, false);
  const QString path = DataFile(form2_texts::kHelpFile);
  if (QFileInfo::exists(path)) {
    LoadMemo(path);
  } else {
    host_.showMessage(form2_texts::kNoFile);  // the memo keeps what it showed before
  }
  MemoHelp.readOnly = true;
  Form.caption = form2_texts::kHelpCaption;
  ShowModal();
}

void TForm2::ShowSeiseki(const TSeiseki& seiseki) {
  jukugochoRequested_ = false;
  // QLocale() is the system locale: the program never sets another default.
  StringGrid1.cells = resultsTable(seiseki, separatorsOf(QLocale()));
  Form.caption = form2_texts::kSeisekiCaption;
  SetRoleVisibility(false, true, false);
  ShowModal();
}

void TForm2::ShowTuikaMondai() {
  const QString user = TuikaMondaiFile();
  const QString path = QFileInfo::exists(user) ? user : DataFile(form2_texts::kTemplateFile);
  if (!QFileInfo::exists(path)) {
    host_.showMessage(form2_texts::kNoFile);
    return;
  }
  IsLoadingTuikaMondai = true;
  const bool loaded = LoadMemo(path);
  IsLoadingTuikaMondai = false;
  if (!loaded) return;

  SetRoleVisibility(true, false, true);
  MemoHelp.readOnly = false;
  ++MemoHelp.focusRequests;
  MemoHelp.selStart = static_cast<int>(MemoHelp.text().size());
  MemoHelp.caretLine = qMax(0, static_cast<int>(MemoHelp.lines.size()) - 1);
  // The caret waits at the end for the next idiom; the view opens on the heading that explains
  // the file.
  MemoHelp.topLine = 0;
  Form.caption = form2_texts::kTuikaCaption;
  ShowModal();
}

void TForm2::SetRoleVisibility(bool memo, bool grid, bool editorButtons) {
  MemoHelp.visible = memo;
  StringGrid1.visible = grid;
  BtnSeisekiJukugocho.visible = grid;
  BtnTuikaOK.visible = editorButtons;
  BtnTuikaCancel.visible = editorButtons;
  // The editor's notes name lines by number; the help text is read, not searched by line.
  MemoHelp.lineNumbers = editorButtons;
  SetJukugochoVisibility(false);
}

bool TForm2::LoadMemo(const QString& path) {
  // A byte that does not decode shows as U+FFFD: the player sees what could be read.
  const std::optional<AnsiLines> read = readAnsiLines(path);
  if (!read) {
    host_.showMessage(form2_texts::kReadFailed);
    return false;
  }
  SetMemoLines(read->lines);
  return true;
}

void TForm2::SetMemoLines(const QStringList& lines) {
  MemoHelp.selStart = 0;
  MemoHelp.selLength = 0;
  MemoHelp.caretLine = 0;
  ++MemoHelp.contentVersion;
  MemoHelpChange(lines);
}

void TForm2::ShowModal() {
  Showing = true;
  host_.showModal(*this);
  Showing = false;
}

void TForm2::Close() {
  if (FormCloseQuery()) Showing = false;
}
