#include "text/key_file.h"

#include <optional>

#include "text/line_split.h"
#include "text/utf8_text.h"

namespace {

bool sameName(QStringView a, QStringView b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

std::optional<QStringView> sectionName(QStringView line) {
  const QStringView trimmed = line.trimmed();
  if (trimmed.size() < 2 || !trimmed.startsWith(u'[') || !trimmed.endsWith(u']')) {
    return std::nullopt;
  }
  return trimmed.sliced(1, trimmed.size() - 2).trimmed();
}

struct KeyValue {
  QStringView key;
  QStringView value;
};

std::optional<KeyValue> keyValue(QStringView line) {
  const QStringView trimmed = line.trimmed();
  if (trimmed.startsWith(u';')) return std::nullopt;
  const qsizetype equals = trimmed.indexOf(u'=');
  if (equals < 0) return std::nullopt;
  return KeyValue{trimmed.first(equals).trimmed(), trimmed.sliced(equals + 1).trimmed()};
}

QString keyLine(QStringView key, int value) {
  return key.toString() + u'=' + QString::number(value);
}

}  // namespace

KeyFile KeyFile::fromBytes(QByteArrayView utf8) {
  KeyFile file;
  file.lines_ = splitLines(decodeUtf8(utf8));
  return file;
}

qsizetype KeyFile::findKeyLine(const QString& section, const QString& key) const {
  bool inSection = false;
  for (qsizetype i = 0; i < lines_.size(); ++i) {
    if (const std::optional<QStringView> name = sectionName(lines_[i])) {
      inSection = sameName(*name, section);
      continue;
    }
    if (!inSection) continue;
    const std::optional<KeyValue> pair = keyValue(lines_[i]);
    if (pair && sameName(pair->key, key)) return i;
  }
  return -1;
}

// Where a new key of `section` goes: after the last non-blank line of the first section of that
// name; -1 when there is no such section.
qsizetype KeyFile::newKeyLine(const QString& section) const {
  qsizetype header = 0;
  for (; header < lines_.size(); ++header) {
    const std::optional<QStringView> name = sectionName(lines_[header]);
    if (name && sameName(*name, section)) break;
  }
  if (header == lines_.size()) return -1;
  qsizetype lastFilled = header;
  for (qsizetype i = header + 1; i < lines_.size() && !sectionName(lines_[i]); ++i) {
    if (!lines_[i].trimmed().isEmpty()) lastFilled = i;
  }
  return lastFilled + 1;
}

int KeyFile::readInteger(const QString& section, const QString& key, int defaultValue) const {
  const qsizetype line = findKeyLine(section, key);
  if (line < 0) return defaultValue;
  bool ok = false;
  const int value = keyValue(lines_[line])->value.toInt(&ok, 10);
  return ok ? value : defaultValue;
}

bool KeyFile::readBool(const QString& section, const QString& key, bool defaultValue) const {
  return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void KeyFile::writeInteger(const QString& section, const QString& key, int value) {
  if (const qsizetype line = findKeyLine(section, key); line >= 0) {
    lines_[line] = keyLine(keyValue(lines_[line])->key, value);
    return;
  }
  if (const qsizetype at = newKeyLine(section); at >= 0) {
    lines_.insert(at, keyLine(key, value));
    return;
  }
  lines_.append(u'[' + section + u']');
  lines_.append(keyLine(key, value));
  lines_.append(QString());
}

QByteArray KeyFile::toBytes() const {
  return kUtf8Bom.toByteArray() + joinWithCrLf(lines_).toUtf8();
}
