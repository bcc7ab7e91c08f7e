#include "qt/style.h"

#include <QPainter>

namespace view {

QColor toColor(ui::Argb argb) {
  return QColor::fromRgba(argb);
}

QFont toFont(const ui::Font& font) {
  QFont f;
  QStringList families;
  if (!font.family.isEmpty()) families << font.family;
  if (font.family == QStringLiteral("メイリオ")) families << QStringLiteral("Meiryo");
  families << QStringLiteral("IPAexGothic") << QStringLiteral("Noto Sans CJK JP")
           << QStringLiteral("IPAGothic");
  f.setFamilies(families);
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

void drawFocusRing(QPainter& painter, const QRectF& box, qreal radius) {
  constexpr qreal kEdge = 5, kRing = 2;
  painter.save();
  painter.setOpacity(1);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  const QRectF r = box.adjusted(kEdge / 2, kEdge / 2, -kEdge / 2, -kEdge / 2);
  const qreal rr = qMax<qreal>(0, radius - kEdge / 2);
  painter.setPen(QPen(QColor(0x1A, 0x10, 0x40), kEdge));
  painter.drawRoundedRect(r, rr, rr);
  // Yellow, as the help's keyboard section says: it stands out on the green and on every face.
  painter.setPen(QPen(QColor(0xFF, 0xD7, 0x00), kRing));
  painter.drawRoundedRect(r, rr, rr);
  painter.restore();
}

}  // namespace view
