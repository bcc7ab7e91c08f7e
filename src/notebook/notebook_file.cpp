#include "notebook/notebook_file.h"

#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <cstdio>

namespace {

const QByteArray kMagic = QByteArrayLiteral("kuminarabe jukugocho ");
constexpr int kVersion = 1;
constexpr int kFields = 9;
constexpr int kMaxCountDigits = 9;
// Far more than every idiom the game can hold; a larger file is not one it wrote.
constexpr qsizetype kMaxBytes = 64 * 1024 * 1024;
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

void appendCounts(QByteArray& line, const NotebookCounts& c) {
  for (int n : {c.played, c.right, c.missed}) line += '\t' + QByteArray::number(n);
}

std::optional<int> readCount(const QString& field) {
  if (field.isEmpty() || field.size() > kMaxCountDigits) return std::nullopt;
  for (const QChar c : field)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  return field.toInt();
}

std::optional<NotebookCounts> readCounts(const QStringList& f, int at) {
  const auto played = readCount(f[at]);
  const auto right = readCount(f[at + 1]);
  const auto missed = readCount(f[at + 2]);
  if (!played || !right || !missed || *right + *missed > *played) return std::nullopt;
  return NotebookCounts{*played, *right, *missed};
}

// Both days, the first not after the last, or neither.
bool readDays(const QString& first, const QString& last, NotebookEntry& e) {
  if (first.isEmpty() && last.isEmpty()) return true;
  e.first = QDate::fromString(first, kDateFormat);
  e.last = QDate::fromString(last, kDateFormat);
  return e.first.isValid() && e.last.isValid() && e.first <= e.last &&
         notebookDayText(e.first) == first && notebookDayText(e.last) == last;
}

bool readEntry(const QString& line, Notebook& notebook) {
  const QStringList f = line.split(QLatin1Char('\t'));
  if (f.size() < kFields || !isStorableIdiom(f[0]) || notebook.contains(f[0])) return false;
  const auto real = readCounts(f, 1);
  const auto practice = readCounts(f, 4);
  if (!real || !practice) return false;
  NotebookEntry e{*real, *practice, {}, {}};
  if (!readDays(f[7], f[8], e)) return false;
  notebook.insert(f[0], e);
  return true;
}

bool readVersionLine(const QString& line) {
  const QString magic = QString::fromLatin1(kMagic);
  if (!line.startsWith(magic)) return false;
  const auto version = readCount(line.mid(magic.size()));
  return version && *version >= kVersion;
}

}  // namespace

QString notebookDayText(QDate day) {
  if (!day.isValid()) return {};
  // Every day a player records, without the calendar machinery of QDate::toString: the file
  // writes two of them on each of its lines.
  if (day.year() >= 1000 && day.year() <= 9999) {
    char text[11];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year(), day.month(), day.day());
    return QString::fromLatin1(text, 10);
  }
  return day.toString(kDateFormat);
}

QByteArray notebookBytes(const Notebook& notebook) {
  QStringList idioms = notebook.keys();
  std::sort(idioms.begin(), idioms.end());
  QByteArray bytes = kMagic + QByteArray::number(kVersion) + '\n';
  bytes += QStringLiteral("# 熟語, 本番: 回数 ◎ ×, 練習: 回数 ◎ ×, 初めて, 最後\n").toUtf8();
  QByteArray line;
  for (const QString& idiom : idioms) {
    if (!isStorableIdiom(idiom)) continue;
    const NotebookEntry& e = notebook[idiom];
    line = idiom.toUtf8();
    appendCounts(line, e.real);
    appendCounts(line, e.practice);
    line += '\t' + notebookDayText(e.first).toUtf8();
    line += '\t' + notebookDayText(e.last).toUtf8();
    bytes += line + '\n';
  }
  return bytes;
}

std::optional<Notebook> parseNotebook(QByteArrayView bytes) {
  if (bytes.size() > kMaxBytes) return std::nullopt;
  QStringDecoder decode(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
  const QString text = decode(bytes);
  if (decode.hasError()) return std::nullopt;
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& l : lines)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  if (lines.isEmpty() || !readVersionLine(lines.front())) return std::nullopt;
  Notebook notebook;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    if (!readEntry(line, notebook)) return std::nullopt;
  }
  return notebook;
}
