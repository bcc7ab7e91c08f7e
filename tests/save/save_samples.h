#pragma once
// Records and fixtures shared by the tests of the saved-game files.

#include <QByteArray>
#include <QString>

#include "save/records.h"

// Whole-file reads and writes for setting up and checking the folder under test.
QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);

// The bytes of a hand-written fixture tests/data/<name>: hex bytes, '#' starts a comment.
// Empty when the file is missing or holds anything but hex digits and blanks.
QByteArray hexFixture(const QString& name);

// The record written down in tests/data/record1_known.hex: a question being solved, with the
// waiting tile 5 off the board and the gap at cell 7.
TDataRec1 knownRecord1();
// The record written down in tests/data/seiseki_known.hex.
TSeiseki knownSeiseki();
