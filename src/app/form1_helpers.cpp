// Small helpers shared by the handlers of the main window.
#include "app/form1.h"
#include "app/texts.h"
#include "game/schedule.h"

// Turns file names into paths under Folda, plays effects while the sound box is checked, and
// copies counts and totals into their labels.
QString TForm1::DataFile(const QString& fileName) const {
  // No separator is added after Folda, so it must already end with one.
  return Folda + QStringLiteral("Data/") + fileName;
}

void TForm1::PlayEffect(const QString& fileName) {
  if (CheckBoxSound.checked) host_.playSound(DataFile(fileName));
}

void TForm1::ShowResultImage(const QString& fileName) {
  ImgTitle.image = fileName;
  ImgTitle.visible = true;
  BringToFront(ImgTitle);
}

void TForm1::BringToFront(ui::Control& control) {
  // Each call hands out a higher number than the one before.
  control.zOrder = ++topZ_;
}

void TForm1::ShowMoveCount() {
  LblMoveCount.text = QString::number(PanelMoveCount);
}

void TForm1::ShowTotalCount() {
  LblTotalCount.text = movesText(TotalCount);
}

void TForm1::ShowHighScore() {
  LblHighScore.text = movesText(HighScore[Kyu]);
}

void TForm1::HideRowMarks() {
  for (ui::Label* l : LblHantei) l->visible = false;
}

void TForm1::HideResultPicture() {
  ImgTitle.image.clear();
  ImgTitle.visible = false;
}
