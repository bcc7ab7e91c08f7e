#pragma once
// Temporary program and Documents folders for scenario tests.

#include <QString>
#include <QTemporaryDir>

#include "support/fake_host.h"

struct GameFolders {
  QTemporaryDir root;
  QString program;    // holds Data/
  QString documents;  // the player's Documents folder
  QString dataFolda;  // the per-user folder the game creates inside Documents

  // Copies the built Data folder (idioms, help, template) into a fresh program folder.
  GameFolders();
  QString dataFile(const QString& name) const { return program + QStringLiteral("/Data/") + name; }
  QString userFile(const QString& name) const { return dataFolda + QLatin1Char('/') + name; }
  void writeData(const QString& name, const QByteArray& bytes) const;
  void writeUser(const QString& name, const QByteArray& bytes) const;
  void attach(FakeHost& host) const {
    host.program = program;
    host.documents = documents;
  }
};

// "jukugo.txt" content with n made-up idioms 甲乙丙丁-style, each unique.
QByteArray makeJukugo(int n);
