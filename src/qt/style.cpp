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

QPixmap ImageCache::load(const QString& fileName) const {
  QPixmap p;
  if (!fileName.isEmpty()) p.load(folder_ + QLatin1Char('/') + fileName);
  return p;
}

const QPixmap& ImageCache::get(const QString& fileName) {
  auto it = cache_.find(fileName);
  if (it == cache_.end()) it = cache_.insert(fileName, load(fileName));
  return *it;
}

const QPixmap& ImageCache::fitted(const QString& fileName, QSize size, qreal devicePixelRatio) {
  const QString key = QStringLiteral("%1 %2x%3 %4")
                          .arg(fileName)
                          .arg(size.width())
                          .arg(size.height())
                          .arg(devicePixelRatio);
  auto it = fitted_.find(key);
  if (it != fitted_.end()) return *it;
  const QPixmap source = cache_.contains(fileName) ? cache_.value(fileName) : load(fileName);
  QPixmap out;
  if (!source.isNull() && !size.isEmpty()) {
    out = QPixmap(size * devicePixelRatio);
    out.setDevicePixelRatio(devicePixelRatio);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect(QPoint(0, 0), size), source);
  }
  return *fitted_.insert(key, out);
}

QString displayText(const QString& text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

}  // namespace view
