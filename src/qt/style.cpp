#include "qt/style.h"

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

}  // namespace view
