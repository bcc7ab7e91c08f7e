#include "text/key_file.h"

#include <algorithm>
#include <optional>

#include "text/line_split.h"
#include "text/utf8_text.h"

namespace {

// Two names match when they are equal after this, which is how Qt compares regardless of case:
// code point by code point, each folded alone, a lone surrogate taken as U+FFFD.
QString folded(QStringView name) {
  QString out;
  out.reserve(name.size());
  for (qsizetype i = 0; i < name.size(); ++i) {
    char32_t c = name[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(name[i], name[i + 1]);
      ++i;
    } else if (QChar::isSurrogate(c)) {
      c = QChar::ReplacementCharacter;
    }
    out.append(QChar::fromUcs4(QChar::toCaseFolded(c)));
  }
  return out;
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

const KeyFile::Index& KeyFile::index() const {
  if (index_) return *index_;
  Index& made = index_.emplace();
  std::optional<QString> section;  // none before the first header
  bool firstOfItsName = false;
  for (qsizetype i = 0; i < lines_.size(); ++i) {
    if (const std::optional<QStringView> name = sectionName(lines_[i])) {
      section = folded(*name);
      firstOfItsName = !made.newKeyLines.contains(*section);
      if (firstOfItsName) made.newKeyLines.insert(*section, i + 1);
      continue;
    }
    if (!section) continue;
    if (firstOfItsName && !lines_[i].trimmed().isEmpty()) made.newKeyLines[*section] = i + 1;
    if (const std::optional<KeyValue> pair = keyValue(lines_[i])) {
      const std::pair<QString, QString> name{*section, folded(pair->key)};
      if (!made.keyLines.contains(name)) made.keyLines.insert(name, i);
    }
  }
  return made;
}

// Keeps the index true after a line was inserted at `at`.
void KeyFile::lineInserted(qsizetype at) {
  if (!index_) return;
  for (qsizetype& line : index_->keyLines) line += line >= at ? 1 : 0;
  for (qsizetype& line : index_->newKeyLines) line += line >= at ? 1 : 0;
}

qsizetype KeyFile::findKeyLine(const QString& section, const QString& key) const {
  return index().keyLines.value({folded(section), folded(key)}, -1);
}

// -1 when there is no section of that name.
qsizetype KeyFile::newKeyLine(const QString& section) const {
  return index().newKeyLines.value(folded(section), -1);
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
    lineInserted(at);
    // The section's next new key goes after this one. The line names `key` as a fresh pass would
    // read it (not the same when `key` is not a plain name).
    const QString name = folded(section);
    index_->newKeyLines[name] = at + 1;
    if (const std::optional<KeyValue> pair = keyValue(lines_[at])) {
      const auto first = index_->keyLines.find({name, folded(pair->key)});
      if (first == index_->keyLines.end())
        index_->keyLines.insert({name, folded(pair->key)}, at);
      else
        *first = std::min(*first, at);
    }
    return;
  }
  lines_.append(u'[' + section + u']');
  lines_.append(keyLine(key, value));
  lines_.append(QString());
  index_.reset();  // a new section: rare enough to index afresh
}

QByteArray KeyFile::toBytes() const {
  return kUtf8Bom.toByteArray() + joinWithCrLf(lines_).toUtf8();
}
