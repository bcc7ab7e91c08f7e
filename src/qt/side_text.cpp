#include "qt/side_text.h"

#include <QFontMetricsF>

#include "qt/phrase_lines.h"

namespace view {

namespace {

const QString kEllipsis = QStringLiteral("…");

// Where characters begin: a surrogate pair is one character.
QList<qsizetype> characterStarts(const QString& text) {
  QList<qsizetype> starts;
  for (qsizetype i = 0; i < text.size(); ++i)
    if (!text[i].isLowSurrogate() || i == 0 || !text[i - 1].isHighSurrogate()) starts << i;
  return starts;
}

bool fits(const QFontMetricsF& metrics, const QString& line, qreal width) {
  return metrics.horizontalAdvance(line) <= width;
}

// Breaks between any two characters, as many on each line as fit (at least one).
QStringList breakAnywhere(const QString& text, const QFontMetricsF& metrics, qreal width) {
  QStringList lines;
  QList<qsizetype> starts = characterStarts(text);
  starts << text.size();
  qsizetype from = 0;  // index into starts
  while (from + 1 < starts.size()) {
    qsizetype to = from + 1;
    while (to + 1 < starts.size() &&
           fits(metrics, text.mid(starts[from], starts[to + 1] - starts[from]), width))
      ++to;
    lines << text.mid(starts[from], starts[to] - starts[from]);
    from = to;
  }
  // One character alone on the last line reads as a stray: the line before gives it company.
  if (lines.size() >= 2) {
    QString& before = lines[lines.size() - 2];
    QString& last = lines.last();
    if (characterStarts(last).size() == 1 && characterStarts(before).size() >= 3) {
      const qsizetype cut = characterStarts(before).last();
      last.prepend(before.mid(cut));
      before.truncate(cut);
    }
  }
  return lines;
}

// Words that never break inside, joined by blanks while they fit; a word too long for any line
// breaks anyway rather than run out of the panel.
QStringList breakBetweenWords(const QString& text, const QFontMetricsF& metrics, qreal width) {
  QStringList lines;
  QString line;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (fits(metrics, joined, width)) {
      line = joined;
      continue;
    }
    if (!line.isEmpty()) lines << line;
    line = word;
    if (!fits(metrics, word, width)) {
      QStringList pieces = breakAnywhere(word, metrics, width);
      line = pieces.takeLast();
      lines << pieces;
    }
  }
  if (!line.isEmpty() || lines.isEmpty()) lines << line;
  return lines;
}

QString withEllipsis(QString line, const QFontMetricsF& metrics, qreal width) {
  while (!line.isEmpty() && !fits(metrics, line + kEllipsis, width)) {
    line.chop(line.back().isLowSurrogate() && line.size() >= 2 ? 2 : 1);
  }
  return line + kEllipsis;
}

}  // namespace

QStringList sideTextLines(const QString& text, const QFontMetricsF& metrics, qreal width,
                          int maxLines) {
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    lines << (paragraph.contains(QLatin1Char(' ')) ? breakBetweenWords(paragraph, metrics, width)
                                                   : phraseLines(paragraph, metrics, width));
  }
  while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  if (maxLines < 1 || lines.size() <= maxLines) return lines;
  lines.resize(maxLines);
  lines.last() = withEllipsis(lines.last(), metrics, width);
  return lines;
}

}  // namespace view
