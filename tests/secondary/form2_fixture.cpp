/*
 * Sets up the two windows on temporary folders and a fake host, and supplies their text files in
 * code page 932. Folders are attached to the host before a window is created, and the main window
 * must be started before a question can be solved.
 */
#include "form2_fixture.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

Form2Scene::Form2Scene() {
  folders.attach(host);
  QDir().mkpath(folders.dataFolda);
  form = std::make_unique<TForm2>(host, folders.program + QLatin1Char('/'), folders.dataFolda);
}

void Form2Scene::writeHelp(const QStringList& lines) const {
  folders.writeData(QStringLiteral("help.txt"), cp932Lines(lines));
}

void Form2Scene::writeTemplate(const QStringList& lines) const {
  folders.writeData(QStringLiteral("tuikamondai.txt"), cp932Lines(lines));
}

void Form2Scene::writeUserFile(const QStringList& lines) const {
  folders.writeUser(QStringLiteral("NewTuikamondai.txt"), cp932Lines(lines));
}

QString Form2Scene::userFile() const {
  return folders.userFile(QStringLiteral("NewTuikamondai.txt"));
}

bool MainScene::startAndPlay() {
  form = std::make_unique<TForm1>(host);
  // On failure the timer is not run, and the form exists but is not ready to play.
  if (!form->FormCreate()) return false;
  for (int i = 0; i < 3; ++i) form->Timer1Timer();
  return true;
}

void MainScene::solve() {
  // Moves are undone last first: with Level 3 the clicks are MovePanelNo[2], [1], [0].
  for (int k = form->Level - 1; k >= 0; --k) form->PanelMojiClick(form->Ban.MovePanelNo[k]);
  form->PanelMojiClick(form->Ban.OutPanelNo);
}

QByteArray cp932Lines(const QStringList& lines) {
  QStringEncoder encoder("CP932");
  QByteArray out;
  for (const QString& line : lines) out += QByteArray(encoder.encode(line)) + "\r\n";
  // The encoder remembers an error from any line, so one check after the loop is enough.
  if (encoder.hasError()) qFatal("fixture text does not fit the ANSI code page");
  return out;
}

QByteArray readBytes(const QString& path) {
  QFile f(path);
  // A missing file and an empty one both give an empty array; callers that care must test for
  // existence.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
