#include "text/key_file.h"

#include <algorithm>
#include <optional>

#include "text/line_split.h"
#include "text/utf8_text.h"

namespace {

// Two names match when they are equal after this, which is how Qt compares regardless of case:
// code point by code point, each folded alone, a lone surrogate taken as U+FFFD.
QString folded(QStringView name) {
  const bool ascii =
      std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
  if (ascii) return name.toString().toLower();  // the names the game writes, quickly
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
  made.blockStarts.push_back(0);   // the lines before the first header
  std::optional<QString> section;  // none before the first header
  bool firstOfItsName = false;
  for (qsizetype i = 0; i < lines_.size(); ++i) {
    const int block = static_cast<int>(made.blockStarts.size()) - 1;
    const qsizetype offset = i - made.blockStarts.back();
    if (const std::optional<QStringView> name = sectionName(lines_[i])) {
      made.blockStarts.push_back(i);
      section = folded(*name);
      firstOfItsName = !made.newKeyPlaces.contains(*section);
      if (firstOfItsName) made.newKeyPlaces.insert(*section, {block + 1, 1});
      continue;
    }
    if (!section) continue;
    if (firstOfItsName && !lines_[i].trimmed().isEmpty())
      made.newKeyPlaces[*section] = {block, offset + 1};
    if (const std::optional<KeyValue> pair = keyValue(lines_[i])) {
      const std::pair<QString, QString> name{*section, folded(pair->key)};
      if (!made.keyPlaces.contains(name)) made.keyPlaces.insert(name, {block, offset});
    }
  }
  return made;
}

qsizetype KeyFile::lineAt(Place place) const {
  return index_->blockStarts[place.block] + place.offset;
}

qsizetype KeyFile::findKeyLine(const QString& section, const QString& key) const {
  const auto place = index().keyPlaces.constFind({folded(section), folded(key)});
  return place == index_->keyPlaces.cend() ? -1 : lineAt(*place);
}

// Adds a key to the first section of its name, after its last non-blank line: the lines after it
// in that section are blank, so only the sections after it move. false when there is no section
// of that name.
bool KeyFile::insertKeyLine(const QString& section, const QString& line) {
  const QString name = folded(section);
  index();
  const auto found = index_->newKeyPlaces.find(name);
  if (found == index_->newKeyPlaces.end()) return false;
  const Place place = *found;
  const qsizetype at = lineAt(place);
  lines_.insert(at, line);
  for (auto b = index_->blockStarts.begin() + place.block + 1; b != index_->blockStarts.end(); ++b)
    ++*b;
  ++found->offset;
  // The line names the key as a fresh pass would read it (not the same when `key` is not a plain
  // name, and then an earlier line may name it already).
  if (const std::optional<KeyValue> pair = keyValue(line)) {
    const std::pair<QString, QString> key{name, folded(pair->key)};
    const auto first = index_->keyPlaces.constFind(key);
    if (first == index_->keyPlaces.cend() || lineAt(*first) > at)
      index_->keyPlaces.insert(key, place);
  }
  return true;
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
  if (insertKeyLine(section, keyLine(key, value))) return;
  lines_.append(u'[' + section + u']');
  lines_.append(keyLine(key, value));
  lines_.append(QString());
  index_.reset();  // a new section: rare enough to index afresh
}

QByteArray KeyFile::toBytes() const {
  return kUtf8Bom.toByteArray() + joinWithCrLf(lines_).toUtf8();
}
