/*
 * Supplies the saved-game tests with known records, fixture bytes and plain file access that does
 * not go through the code under test. The two records are fixed values that tests copy and then
 * alter field by field. The readers return an empty array on failure, so callers must tell an
 * empty file from a missing one themselves.
 */
#include "save/save_samples.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

QByteArray hexFixture(const QString& name) {
  QFile file(QStringLiteral(KUMINARABE_SOURCE_DIR "/tests/data/") + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromUtf8(file.readAll());
  // Comments go first, because the line break that ends them is removed in the next step.
  text.remove(QRegularExpression(QStringLiteral("#[^\n]*")));
  text.remove(QRegularExpression(QStringLiteral("\\s")));
  static const QRegularExpression hexPairs(QStringLiteral("^([0-9a-fA-F]{2})*$"));
  // QByteArray::fromHex skips invalid characters, so a typo has to be caught here.
  if (!hexPairs.match(text).hasMatch()) return {};
  return QByteArray::fromHex(text.toLatin1());
}

TDataRec1 knownRecord1() {
  TDataRec1 r;
  r.Stage = 3;
  r.Level = 12;
  r.StageClear = false;
  r.GiveUp = true;
  r.GameClear = false;
  r.Kaitothu = true;
  r.Kyu = 2;
  r.PanelNo = {0, 1, 2, 3, 4, 6, 7, -1, 8, 9, 10, 11, 12, 13, 14, 15};
  r.OutPanelNo = 5;
  r.SpaceNo = 7;
  r.PanelMoveCount = 2;
  r.TotalCount = 345;
  r.HighScore = {200, 350, 550, 800};
  r.HintHyoji = true;
  r.ShutudaiPanelNo = {0, 1, 2, 3, 4, 6, -1, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  r.ShutudaiNo = {17, 0, 1000, 70000};
  return r;
}

TSeiseki knownSeiseki() {
  TSeiseki s;
  s.Kaiden = {0.0, 45366.75, 1.5, 0.0};
  s.Tesu = {1234, 0, 0, 812};
  s.HighScore = {200, 350, 550, 800};
  return s;
}

QByteArray readBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // A failed check returns from this helper only; the calling test is marked failed but runs on.
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}
