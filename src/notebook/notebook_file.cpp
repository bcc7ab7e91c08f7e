/*
 * Turns a notebook into the bytes of its text file and back. Writing sorts the idioms and puts
 * each one that can be stored on a line of its own; reading decodes the text, takes the version
 * from the first line and passes the entry lines to readEntry, which fills an entry from left to
 * right because later fields are checked against earlier ones. One refused line refuses the whole
 * file, so the writer must produce nothing the reader would turn down.
 */
#include "notebook/notebook_file.h"

#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <cstdio>

namespace {

const QByteArray kMagic = QByteArrayLiteral("kuminarabe jukugocho ");
constexpr int kVersion = 2;
// Version 1 wrote the counts and the days; version 2 adds the review schedule and the time.
constexpr int kFieldsOfVersion1 = 9;
constexpr int kFields = 13;
// Nine digits reach 999999999, so toInt cannot overflow, and the sum of two counts, at most
// 1999999998, still fits a 32-bit int.
constexpr int kMaxCountDigits = 9;
// Far more than every idiom the game can hold; a larger file is not one it wrote.
constexpr qsizetype kMaxBytes = 64 * 1024 * 1024;
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kTimeFormat = QStringLiteral("HH:mm:ss");

void appendCounts(QByteArray& line, const NotebookCounts& c) {
  for (int n : {c.played, c.right, c.missed}) line += '\t' + QByteArray::number(n);
}

std::optional<int> readCount(const QString& field) {
  if (field.isEmpty() || field.size() > kMaxCountDigits) return std::nullopt;
  // toInt alone would also take a sign or surrounding spaces, so "-3" has to fail here.
  for (const QChar c : field)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  return field.toInt();
}

std::optional<NotebookCounts> readCounts(const QStringList& f, int at) {
  const auto played = readCount(f[at]);
  const auto right = readCount(f[at + 1]);
  const auto missed = readCount(f[at + 2]);
  // Right and missed need not fill played: 3, 2, 0 passes, while 3, 2, 2 is refused.
  if (!played || !right || !missed || *right + *missed > *played) return std::nullopt;
  return NotebookCounts{*played, *right, *missed};
}

// Both days, the first not after the last, or neither.
bool readDays(const QString& first, const QString& last, NotebookEntry& e) {
  if (first.isEmpty() && last.isEmpty()) return true;
  e.first = QDate::fromString(first, kDateFormat);
  e.last = QDate::fromString(last, kDateFormat);
  // An empty day beside a filled one fails as an invalid date. Formatting back lets through only
  // the exact spelling the writer uses.
  return e.first.isValid() && e.last.isValid() && e.first <= e.last &&
         notebookDayText(e.first) == first && notebookDayText(e.last) == last;
}

// Box, due day, 「覚えた」 and the time of the last day: a scheduled idiom is one that was met,
// and a time needs its day.
bool readSchedule(const QStringList& f, NotebookEntry& e) {
  const QString& box = f[9];
  // The box is a single character, so the format holds only while kReviewBoxes is at most 9.
  if (box.size() != 1 || box[0] < QLatin1Char('0') || box[0] > QLatin1Char('0' + kReviewBoxes))
    return false;
  e.review.box = box[0].unicode() - '0';
  // Relies on the counts and days readEntry has already put into e.
  const bool met = e.real.played + e.practice.played > 0;
  if (e.review.scheduled() && (!met || !e.last.isValid())) return false;
  if (e.review.scheduled()) {
    e.review.due = QDate::fromString(f[10], kDateFormat);
    if (!e.review.due.isValid() || notebookDayText(e.review.due) != f[10]) return false;
  } else if (!f[10].isEmpty()) {
    return false;
  }
  if (f[11] != QLatin1String("0") && f[11] != QLatin1String("1")) return false;
  e.review.learned = f[11] == QLatin1String("1");
  if (e.review.learned && !e.review.scheduled()) return false;
  if (f[12].isEmpty()) return true;
  e.lastTime = QTime::fromString(f[12], kTimeFormat);
  return e.lastTime.isValid() && e.last.isValid() && notebookTimeText(e.lastTime) == f[12];
}

bool readEntry(const QString& line, int version, Notebook& notebook) {
  const QStringList f = line.split(QLatin1Char('\t'));
  const int fields = version == 1 ? kFieldsOfVersion1 : kFields;
  // The size test must come first, since the fields are indexed unchecked from here on. In version
  // 2, twelve fields are refused and a fourteenth is ignored.
  if (f.size() < fields || !isStorableIdiom(f[0]) || notebook.contains(f[0])) return false;
  const auto real = readCounts(f, 1);
  const auto practice = readCounts(f, 4);
  if (!real || !practice) return false;
  NotebookEntry e{*real, *practice, {}, {}, {}, {}};
  if (!readDays(f[7], f[8], e)) return false;
  if (version == 1) {
    // Needs e.last, so readDays has to run before it.
    e.review = reviewFromCounts(e.rightAll(), e.missedAll(), e.last);
  } else if (!readSchedule(f, e)) {
    return false;
  }
  notebook.insert(f[0], e);
  return true;
}

// The version the first line names, or 0 when it names none this game reads.
int readVersionLine(const QString& line) {
  const QString magic = QString::fromLatin1(kMagic);
  if (!line.startsWith(magic)) return 0;
  const auto version = readCount(line.mid(magic.size()));
  // A version above kVersion, such as 3, is returned as it is and read with the thirteen-field
  // layout.
  return version && *version >= 1 ? *version : 0;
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

QString notebookTimeText(QTime time) {
  if (!time.isValid()) return {};
  char text[9];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour(), time.minute(), time.second());
  return QString::fromLatin1(text, 8);
}

QByteArray notebookBytes(const Notebook& notebook) {
  QStringList idioms = notebook.keys();
  std::sort(idioms.begin(), idioms.end());
  QByteArray bytes = kMagic + QByteArray::number(kVersion) + '\n';
  bytes += QStringLiteral(
               "# 熟語, 本番: 回数 ◎ ×, 練習: 回数 ◎ ×, 初めて, 最後, "
               "復習: 箱 次の日 覚えた, 最後の時刻\n")
               .toUtf8();
  QByteArray line;
  for (const QString& idiom : idioms) {
    // Left out because readEntry would refuse it, and with it the whole file.
    if (!isStorableIdiom(idiom)) continue;
    const NotebookEntry& e = notebook[idiom];
    line = idiom.toUtf8();
    appendCounts(line, e.real);
    appendCounts(line, e.practice);
    line += '\t' + notebookDayText(e.first).toUtf8();
    line += '\t' + notebookDayText(e.last).toUtf8();
    line += '\t' + QByteArray::number(e.review.box);
    line += '\t' + notebookDayText(e.review.due).toUtf8();
    line += e.review.learned ? "\t1" : "\t0";
    line += '\t';
    // readSchedule refuses a time without a last day. The tab above is written either way, so the
    // line keeps its thirteen fields.
    if (e.last.isValid()) line += notebookTimeText(e.lastTime).toUtf8();
    bytes += line + '\n';
  }
  return bytes;
}

std::optional<Notebook> parseNotebook(QByteArrayView bytes) {
  if (bytes.size() > kMaxBytes) return std::nullopt;
  // Stateless makes a character cut off at the end of the bytes an error instead of keeping it for
  // a next call.
  QStringDecoder decode(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
  const QString text = decode(bytes);
  if (decode.hasError()) return std::nullopt;
  QStringList lines = text.split(QLatin1Char('\n'));
  // Accepts files whose lines end in CR LF, as some editors save them.
  for (QString& l : lines)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  const int version = lines.isEmpty() ? 0 : readVersionLine(lines.front());
  if (version == 0) return std::nullopt;
  Notebook notebook;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    if (!readEntry(line, version, notebook)) return std::nullopt;
  }
  return notebook;
}
