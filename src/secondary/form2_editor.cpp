// The editor of the player's own idioms: tracking edits, saving, discarding, and the question
// asked when the window is closed with unsaved edits.
#include <QDir>

#include "pool/idiom_list.h"
#include "secondary/form2.h"
#include "secondary/form2_texts.h"
#include "secondary/tuika_summary.h"
#include "text/text_file.h"

namespace {

QString codePointName(const QString& character) {
  const char32_t code = character.isEmpty() ? 0 : character.toUcs4().value(0);
  return QStringLiteral("U+%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

void TForm2::SelectInMemo(const QString& character) {
  const qsizetype at = MemoHelp.text().indexOf(character);
  if (at < 0) return;
  MemoHelp.selStart = static_cast<int>(at);
  MemoHelp.selLength = static_cast<int>(character.size());
  MemoHelp.caretLine = static_cast<int>(MemoHelp.text().left(at).count(QLatin1Char('\n')));
  MemoHelp.topLine = -1;  // scrolled to where the character stands
  ++MemoHelp.focusRequests;
}

void TForm2::MemoHelpChange(const QStringList& lines) {
  MemoHelp.lines = lines;
  if (IsEditor() && !IsLoadingTuikaMondai) isSaved_ = false;
}

void TForm2::BtnTuikaOKClick() {
  // A failed save, or a player who goes back to the text, keeps the window open with the text.
  if (SaveTuikaMondai()) Close();
}

void TForm2::BtnTuikaCancelClick() {
  SetMemoLines({});
  isSaved_ = true;
  Close();
}

bool TForm2::FormCloseQuery() {
  if (!IsEditor() || isSaved_) return true;
  if (host_.confirm(form2_texts::kAskSave)) return SaveTuikaMondai();
  isSaved_ = true;  // the text stays in the memo until the editor is opened again
  return true;
}

void TForm2::ShowLineInMemo(int line) {
  const QStringList& lines = MemoHelp.lines;
  const int index = qBound(0, line - 1, qMax(0, static_cast<int>(lines.size()) - 1));
  qsizetype at = 0;
  for (int i = 0; i < index; ++i) at += lines[i].size() + 1;
  MemoHelp.selStart = static_cast<int>(at);
  MemoHelp.selLength = 0;
  MemoHelp.caretLine = index;
  MemoHelp.topLine = -1;  // scrolled to where the line stands
  ++MemoHelp.focusRequests;
}

bool TForm2::TakenAsMeant() {
  // Checked against the built-in idioms as the game reads them at its next start; without the
  // built-in file the game does not start, and nothing is said of it here.
  const std::optional<QStringList> builtin = readUtf8Lines(DataFile(form2_texts::kJukugoFile));
  // The template's examples left as they are were not written by the player.
  const std::optional<AnsiLines> examples = readAnsiLines(DataFile(form2_texts::kTemplateFile));
  const TuikaCheck check =
      checkTuikaMondai(MemoHelp.lines, builtin ? parseJukugo(*builtin).jukugo : QStringList{},
                       examples ? parseTuikaMondai(examples->lines) : IdiomList{});
  if (check.allTaken() || host_.confirm(tuikaSummary(check))) return true;
  ShowLineInMemo(tuikaFirstNamedLine(check));  // back to the first fault named
  return false;
}

bool TForm2::SaveTuikaMondai() {
  if (!TakenAsMeant()) return false;
  // The game makes the folder at start; the player may have removed it since.
  QDir().mkpath(dataFolda_);
  const AnsiWriteResult result = writeAnsiLines(TuikaMondaiFile(), MemoHelp.lines);
  switch (result.error) {
    case AnsiWriteError::Unencodable:
      host_.showMessage(
          form2_texts::kUnencodable.arg(result.badChar, codePointName(result.badChar)));
      SelectInMemo(result.badChar);
      return false;
    case AnsiWriteError::Io:
      host_.showMessage(form2_texts::kSaveFailed);
      return false;
    case AnsiWriteError::None:
      break;
  }
  SetMemoLines({});
  isSaved_ = true;
  return true;
}
