#include "qt/style.h"

#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QSet>

#include "qt/look.h"

namespace view {

namespace {

// A family the system lacks costs every font that names it a search for substitutes (one per
// size and script) before the next family is tried: families that are not installed are left
// out, unless none is. The installed families are read once, by name only (asking for each
// name resolves aliases through the font matcher, which costs more than the search it saves); a
// family known by a translated name is also listed under its own ("メイリオ" and "Meiryo").
// The database lists a family under its name in the desktop's language ("IPAexゴシック" under a
// Japanese locale) and knows its other names only as aliases: when no name is listed, each is
// asked for once, so that the game's font is still named and the search never runs.
QStringList installedFamilies(const QStringList& families) {
  static const QSet<QString> installed = [] {
    QSet<QString> names;
    for (const QString& family : QFontDatabase::families()) names.insert(family.toCaseFolded());
    return names;
  }();
  static QHash<QString, bool> aliases;  // a name not listed: whether it is another's alias
  const auto byAlias = [](const QString& family) {
    auto it = aliases.find(family);
    if (it == aliases.end()) it = aliases.insert(family, QFontDatabase::hasFamily(family));
    return *it;
  };
  QStringList found;
  for (const QString& family : families)
    if (installed.contains(family.toCaseFolded())) found << family;
  if (found.isEmpty())
    for (const QString& family : families)
      if (byAlias(family)) found << family;
  return found.isEmpty() ? families : found;
}

}  // namespace

QFont toFont(const ui::Font& font) {
  QFont f;
  QStringList families;
  if (!font.family.isEmpty()) families << font.family;
  if (font.family == QStringLiteral("メイリオ")) families << QStringLiteral("Meiryo");
  families << QStringLiteral("IPAexGothic") << QStringLiteral("Noto Sans CJK JP")
           << QStringLiteral("IPAGothic");
  f.setFamilies(installedFamilies(families));
  f.setPixelSize(qMax(1, qRound(font.size)));
  f.setBold(font.bold);
  return f;
}

Qt::Alignment toAlignment(ui::TextAlign horizontal, ui::TextAlign vertical) {
  Qt::Alignment a;
  switch (horizontal) {
    case ui::TextAlign::Leading:
      a |= Qt::AlignLeft;
      break;
    case ui::TextAlign::Center:
      a |= Qt::AlignHCenter;
      break;
    case ui::TextAlign::Trailing:
      a |= Qt::AlignRight;
      break;
  }
  switch (vertical) {
    case ui::TextAlign::Leading:
      a |= Qt::AlignTop;
      break;
    case ui::TextAlign::Center:
      a |= Qt::AlignVCenter;
      break;
    case ui::TextAlign::Trailing:
      a |= Qt::AlignBottom;
      break;
  }
  return a;
}

QString displayText(const QString& text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

QColor focusRingColor() {
  return Look::ringBand();
}

void drawFocusRing(QPainter& painter, const QRectF& box, qreal radius, qreal scale) {
  const qreal edge = kFocusRingWidth * scale, band = 2.5 * scale;
  painter.save();
  painter.setOpacity(1);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  const QRectF r = box.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
  const qreal rr = qMax<qreal>(0, radius - edge / 2);
  painter.setPen(QPen(Look::ringEdge(), edge));
  painter.drawRoundedRect(r, rr, rr);
  painter.setPen(QPen(focusRingColor(), band));
  painter.drawRoundedRect(r, rr, rr);
  painter.restore();
}

}  // namespace view
