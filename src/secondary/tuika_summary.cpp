/*
 * Turns the result of checking the player's idiom file into the question asked before saving, and
 * finds the line to return to when the player declines. The text runs from the number of idioms
 * offered through the out-of-step notes to the dropped groups and the closing question.
 */
#include "secondary/tuika_summary.h"

#include <QStringList>

#include "secondary/form2_texts.h"

namespace {

QString stepNote(const TuikaCheck::StepNote& note) {
  switch (note.what) {
    case TuikaCheck::OutOfStep::MeaningLikeIdiom:
      return form2_texts::kTuikaMeaningLikeIdiom.arg(QString::number(note.line), note.idiom);
    case TuikaCheck::OutOfStep::ReadingWithKanji:
      return form2_texts::kTuikaReadingWithKanji.arg(QString::number(note.line), note.idiom);
  }
  return {};
}

QString droppedNote(const TuikaCheck::DroppedGroup& group) {
  // Every Dropped value needs a case that sets this pointer, because it is dereferenced after the
  // switch.
  const QString* text = nullptr;
  switch (group.why) {
    case TuikaCheck::Dropped::NotFourCharacters:
      text = &form2_texts::kTuikaNotFourCharacters;
      break;
    case TuikaCheck::Dropped::NotKanji:
      text = &form2_texts::kTuikaNotKanji;
      break;
    case TuikaCheck::Dropped::Blank:
      text = &form2_texts::kTuikaBlank;
      break;
    case TuikaCheck::Dropped::Shifted:
      text = &form2_texts::kTuikaShifted;
      break;
    case TuikaCheck::Dropped::BuiltIn:
      text = &form2_texts::kTuikaBuiltIn;
      break;
    case TuikaCheck::Dropped::Repeated:
      text = &form2_texts::kTuikaRepeated;
      break;
    case TuikaCheck::Dropped::CutShort:
      text = &form2_texts::kTuikaCutShort;
      break;
  }
  // Both values go in with one call, so an idiom line in which the player typed "%1" is shown as
  // typed.
  return text->arg(QString::number(group.line), group.idiom);
}

// A heading and the first notes; a file that slipped early has a note for nearly every group.
template <typename Note, typename Describe>
void appendNotes(QStringList& out, const QString& heading, const QList<Note>& notes,
                 Describe describe) {
  if (notes.isEmpty()) return;
  out << QString() << heading;
  // With 11 notes, 8 are listed and the closing line counts the other 3.
  const qsizetype shown = qMin<qsizetype>(notes.size(), form2_texts::kTuikaListedNotes);
  for (qsizetype i = 0; i < shown; ++i) out << QStringLiteral("　") + describe(notes[i]);
  if (notes.size() > shown)
    out << QStringLiteral("　") + form2_texts::kTuikaMoreNotes.arg(notes.size() - shown);
}

}  // namespace

QString tuikaSummary(const TuikaCheck& check) {
  QStringList out{form2_texts::kTuikaOffered.arg(check.offered.size())};
  appendNotes(out, form2_texts::kTuikaOutOfStepHeading, check.outOfStep, stepNote);
  appendNotes(out, form2_texts::kTuikaDroppedHeading, check.dropped, droppedNote);
  out << QString() << form2_texts::kTuikaAskSaveAnyway;
  return out.join(QLatin1Char('\n'));
}

// Out-of-step notes come first, as in the summary, even if a dropped group stands on an earlier
// line. With no notes the result is 0, which ShowLineInMemo turns into the first line.
int tuikaFirstNamedLine(const TuikaCheck& check) {
  if (!check.outOfStep.isEmpty()) return check.outOfStep.first().line;
  if (!check.dropped.isEmpty()) return check.dropped.first().line;
  return 0;
}
