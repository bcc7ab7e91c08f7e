#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// "The system's ANSI code page": the game's files are Japanese, so this is code page 932.

struct AnsiDecoded {
  QString text;
  bool clean = true;  // false when a byte did not decode; it stands as U+FFFD in `text`
};
// A lead byte cut off at the end counts as a byte that did not decode: it is never dropped quietly.
AnsiDecoded decodeAnsi(QByteArrayView bytes);

struct AnsiEncoded {
  QByteArray bytes;         // every character the code page cannot hold stands here as '?'
  bool ok = true;           // false when at least one character could not be held
  qsizetype badIndex = -1;  // UTF-16 index of the first such character in the text
  QString badChar;          // that character (both halves of a surrogate pair)
};
// JIS-style look-alikes are first mapped to the forms the code page holds (〜→～, −→－, ‖→∥,
// ¢→￠, £→￡, ¬→￢, —→―); nothing else is changed and nothing is dropped silently.
AnsiEncoded encodeAnsi(QStringView text);
