#pragma once
// The secondary window on temporary folders with the fake Host, and the main window that
// fills it.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

#include "app/form1.h"
#include "secondary/form2.h"
#include "support/fixtures.h"

struct Form2Scene {
  GameFolders folders;
  FakeHost host;
  std::unique_ptr<TForm2> form;

  // The window as the main window creates it: the program folder ends in '/', the per-user
  // folder exists.
  Form2Scene();

  // The shipped texts are replaced by small known ones so tests do not depend on their wording.
  void writeHelp(const QStringList& lines) const;
  void writeTemplate(const QStringList& lines) const;
  void writeUserFile(const QStringList& lines) const;
  QString userFile() const;
};

// A main window on temporary folders, past its title phase.
struct MainScene {
  GameFolders folders;
  FakeHost host;
  std::unique_ptr<TForm1> form;

  MainScene() { folders.attach(host); }
  bool startAndPlay();
  // Plays the question on the board back along its scramble and drops the waiting tile.
  void solve();
};

// Lines in the ANSI code page, each ended by CR LF, built independently of the game's writer.
QByteArray cp932Lines(const QStringList& lines);
QByteArray readBytes(const QString& path);
