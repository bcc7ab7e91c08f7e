/*
 * Cuts a text into lines in one pass and joins lines again, so a round trip leaves uniform line
 * ends.
 */
#include "text/line_split.h"

QStringList splitLines(QStringView text) {
  QStringList lines;
  qsizetype start = 0;
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n') {
      ++i;
      continue;
    }
    lines.append(text.mid(start, i - start).toString());
    const bool crLf = c == u'\r' && i + 1 < n && text[i + 1] == u'\n';
    i += crLf ? 2 : 1;
    start = i;
  }
  // For "a\r\n" start already equals n here, so no empty line follows "a".
  if (start < n) lines.append(text.mid(start).toString());
  return lines;
}

QString joinWithCrLf(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) {
    text.append(line);
    text.append(u"\r\n");
  }
  return text;
}
