#pragma once
// How model fonts, colours and pictures become Qt ones.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QString>

#include "ui/controls.h"

namespace view {

QColor toColor(ui::Argb argb);

// A Japanese family is always named: generic fallbacks may draw Chinese glyph forms.
QFont toFont(const ui::Font& font);

Qt::Alignment toAlignment(ui::TextAlign horizontal, ui::TextAlign vertical);

// Pictures of the Data folder, loaded once on first use; a missing file gives a null pixmap.
class ImageCache {
 public:
  explicit ImageCache(QString dataFolder) : folder_(std::move(dataFolder)) {}
  const QPixmap& get(const QString& fileName);
  // The picture scaled once to the size it is shown at (the files are drawn for high-density
  // screens): a repaint is then a plain copy, and only the smaller copy is kept.
  const QPixmap& fitted(const QString& fileName, QSize size, qreal devicePixelRatio);

 private:
  QPixmap load(const QString& fileName) const;
  QString folder_;
  QHash<QString, QPixmap> cache_;
  QHash<QString, QPixmap> fitted_;
};

// Model text uses CR (and CR LF) for line breaks.
QString displayText(const QString& text);

}  // namespace view
