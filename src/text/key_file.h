#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

// The key file of the saved game ("record3.ini"): "[section]" header lines, "key=value" lines.
//
// Reading: section and key names match regardless of letter case, blanks around names and values
// are ignored, and empty lines, lines beginning with ';' and lines before the first section header
// are skipped. Every line is kept as it stands, so a rewrite changes only the lines it updates.
class KeyFile {
 public:
  // UTF-8, with or without a byte-order mark; lines end at CR LF, CR or LF.
  static KeyFile fromBytes(QByteArrayView utf8);

  // A missing section or key, or a value that is not a decimal integer, gives `defaultValue`.
  int readInteger(const QString& section, const QString& key, int defaultValue) const;
  // True when the value is an integer other than 0.
  bool readBool(const QString& section, const QString& key, bool defaultValue) const;

  // A key already present keeps its line (and its spelling) and takes the new value; a new key is
  // appended at the end of its section, before the blank line that closes it; a new section is
  // appended at the end of the file as its header, the key line and one empty line.
  void writeInteger(const QString& section, const QString& key, int value);

  // UTF-8 with a byte-order mark, every line ended by CR LF.
  QByteArray toBytes() const;

 private:
  // Where each name is, found in one pass over the lines: a save reads and writes some two hundred
  // keys, and a pass per key made that quadratic. Names are kept case-folded, so that equal names
  // are exactly the names that match regardless of letter case. A place is a line of a block (the
  // lines before the first header, then each header with its lines), so that a key added to one
  // section moves only the blocks after it.
  struct Place {
    int block = 0;
    qsizetype offset = 0;  // from the block's first line
  };
  struct Index {
    std::vector<qsizetype> blockStarts;
    // The first line of each key of each section name, in any section of that name.
    QHash<std::pair<QString, QString>, Place> keyPlaces;
    // Where a new key of each section name goes.
    QHash<QString, Place> newKeyPlaces;
  };

  const Index& index() const;
  qsizetype lineAt(Place place) const;
  qsizetype findKeyLine(const QString& section, const QString& key) const;
  bool insertKeyLine(const QString& section, const QString& line);

  QStringList lines_;
  mutable std::optional<Index> index_;  // made on the first look-up
};
