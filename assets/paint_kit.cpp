/*
 * Builds each shape as a vector path, then paints it with QPainter in logical units on a canvas
 * whose device pixel ratio carries the scale. Text becomes an outline at the origin, is shrunk and
 * centred by fitInto, and reaches drawLettering, which lays down shadow, outline and fill in that
 * order. Soft shadows leave the vector route: they are rasterised into a mask the size of the
 * target image, blurred there in device pixels, tinted and drawn back.
 */
#include "paint_kit.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QRawFont>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace assets {

QImage makeCanvas(QSizeF logical, qreal scale) {
  const QSize pixels = (logical * scale).toSize();
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  // A new QImage holds uninitialised memory, so it must be cleared before anything translucent is
  // painted on it.
  image.fill(Qt::transparent);
  return image;
}

void prepare(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

Lettering::Lettering(QString family) : family_(std::move(family)) {}

// The text starts at x = 0 with its baseline at y = 0, so most of the outline has negative y;
// callers place it with fitInto.
QPainterPath Lettering::path(const QString& text, qreal pixelSize) const {
  QFont font(family_);
  font.setPixelSize(qRound(pixelSize));
  // No merging: a glyph from a fallback family would bring Chinese forms into the picture.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferAntialias));
  const QRawFont raw = QRawFont::fromFont(font);
  for (const QChar ch : text) {
    if (!ch.isSpace() && !raw.supportsCharacter(ch)) {
      throw std::runtime_error(QStringLiteral("font %1 has no glyph for U+%2 in \"%3\"")
                                   .arg(family_)
                                   .arg(ch.unicode(), 4, 16, QLatin1Char('0'))
                                   .arg(text)
                                   .toStdString());
    }
  }
  QPainterPath glyphs;
  glyphs.addText(0, 0, font, text);
  // Pixel sizes are whole numbers; scale the outline to the exact size asked for.
  const qreal exact = pixelSize / font.pixelSize();
  // For a size of 22.4 the font is set at 22 and the outline enlarged by 22.4 / 22.
  return QTransform::fromScale(exact, exact).map(glyphs);
}

QPainterPath fitInto(const QPainterPath& path, const QRectF& box) {
  const QRectF bounds = path.boundingRect();
  // Blank text has no outline to centre, and its zero width or height would be a divisor below.
  if (bounds.isEmpty()) return path;
  // Bounds of 200 × 20 in a box of 100 × 22 give min(1, 0.5, 1.1) = 0.5, so the proportions are
  // kept.
  const qreal scale = std::min({1.0, box.width() / bounds.width(), box.height() / bounds.height()});
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(scale, scale);
  // The translation added last acts on the points first: the outline's centre moves to the origin,
  // is scaled there, then moves to the box's centre.
  t.translate(-bounds.center().x(), -bounds.center().y());
  return t.map(path);
}

namespace {

// One pass of a running-sum box blur along rows (step 1) or columns (step = width).
void boxBlurPass(std::vector<float>& channel, int width, int height, int radius, bool alongRows) {
  const int lines = alongRows ? height : width;
  const int length = alongRows ? width : height;
  const int step = alongRows ? 1 : width;
  // Results overwrite the channel in place, so the window must read from an untouched copy of the
  // line.
  std::vector<float> line(length);
  for (int l = 0; l < lines; ++l) {
    float* base = channel.data() + (alongRows ? l * width : l);
    for (int i = 0; i < length; ++i) line[i] = base[i * step];
    float sum = 0;
    // Positions beyond either end repeat the edge value, so the divisor stays 2 * radius + 1
    // everywhere.
    for (int i = -radius; i <= radius; ++i) sum += line[std::clamp(i, 0, length - 1)];
    const float norm = 1.0f / float(2 * radius + 1);
    for (int i = 0; i < length; ++i) {
      base[i * step] = sum * norm;
      // Slides the window by one: the value entering is added, the one leaving subtracted, so the
      // cost does not grow with the radius. With radius 1, 0 0 3 0 0 becomes 0 1 1 1 0.
      sum += line[std::min(i + radius + 1, length - 1)] - line[std::max(i - radius, 0)];
    }
  }
}

// Three box passes each way approximate a gaussian blur of about the given radius.
void blurAlpha(QImage& image, int radius) {
  if (radius < 1) return;
  const int w = image.width();
  const int h = image.height();
  std::vector<float> alpha(size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < w; ++x) alpha[size_t(y) * w + x] = float(qAlpha(row[x]));
  }
  // Each pass widens the blur further, so a single pass takes only half the radius: 5 gives 2, and
  // 1 is held at 1.
  const int passRadius = std::max(1, radius / 2);
  for (int pass = 0; pass < 3; ++pass) {
    boxBlurPass(alpha, w, h, passRadius, true);
    boxBlurPass(alpha, w, h, passRadius, false);
  }
  for (int y = 0; y < h; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const int a = std::clamp(qRound(alpha[size_t(y) * w + x]), 0, 255);
      row[x] = qRgba(0, 0, 0, a);
    }
  }
}

}  // namespace

void drawSoftShadow(QPainter& painter, const QPainterPath& shape, QPointF offset, qreal blur,
                    const QColor& color) {
  auto* device = dynamic_cast<QImage*>(painter.device());
  // The mask needs the target's pixel size and ratio, so a painter on anything but a QImage gets
  // no shadow.
  if (device == nullptr) return;
  QImage mask(device->size(), QImage::Format_ARGB32_Premultiplied);
  mask.setDevicePixelRatio(device->devicePixelRatio());
  mask.fill(Qt::transparent);
  {
    QPainter p(&mask);
    prepare(p);
    p.setTransform(painter.worldTransform());
    // Added after the painter's own transform, so the offset is in the same units as the shape and
    // scales with it.
    p.translate(offset);
    p.fillPath(shape, Qt::black);
  }
  // The blur is given in the painter's units; the mask is blurred in device pixels.
  const qreal unit =
      device->devicePixelRatio() * std::sqrt(std::abs(painter.worldTransform().determinant()));
  // The root of the determinant is the transform's mean linear scale. For a 128-pixel icon, ratio
  // 1 and scale 0.5 turn a blur of 5 into 2.5, rounded to 3.
  blurAlpha(mask, qRound(blur * unit));
  {
    // Tint the blurred mask with the shadow colour.
    QPainter p(&mask);
    // SourceIn multiplies the colour by the mask's alpha, so the colour's own alpha sets the
    // shadow's greatest strength.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(QRectF(QPointF(0, 0), mask.deviceIndependentSize()), color);
  }
  painter.save();
  // The mask already contains the transform, which would otherwise apply twice. A clip set earlier
  // by the caller still holds, and drawPlate relies on that.
  painter.resetTransform();
  painter.drawImage(QPointF(0, 0), mask);
  painter.restore();
}

void drawLettering(QPainter& painter, const QPainterPath& glyphs, const TextLook& look) {
  const qreal heavy = look.embolden * 2;
  if (look.shadow.alpha() > 0) {
    QPainterPathStroker stroker;
    // The extra 0.01 keeps the width above zero when there is neither outline nor emboldening.
    stroker.setWidth(2 * look.outlineWidth + heavy + 0.01);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPainterPath body = stroker.createStroke(glyphs).united(glyphs);
    drawSoftShadow(painter, body, look.shadowOffset, look.shadowBlur, look.shadow);
  }
  if (look.outlineWidth > 0) {
    // A stroke straddles the glyph's edge, so only half its width shows outside. On the buttons 2
    // * 1.4 + 0.7 = 3.5 reaches 1.75 out; the fill stroke then covers 0.35, leaving 1.4 visible.
    painter.strokePath(glyphs, QPen(look.outline, 2 * look.outlineWidth + heavy, Qt::SolidLine,
                                    Qt::RoundCap, Qt::RoundJoin));
  }
  if (heavy > 0) {
    painter.strokePath(glyphs, QPen(look.fill, heavy, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
  painter.fillPath(glyphs, look.fill);
}

// Leaves the painter's pen and brush changed.
void drawSparkle(QPainter& painter, QPointF centre, qreal radius, const QColor& color) {
  QRadialGradient glow(centre, radius * 1.1);
  QColor halo = color;
  halo.setAlphaF(0.35f * color.alphaF());
  glow.setColorAt(0, halo);
  glow.setColorAt(1, Qt::transparent);
  painter.setPen(Qt::NoPen);
  painter.setBrush(glow);
  painter.drawEllipse(centre, radius * 1.1, radius * 1.1);

  // Four points joined by curves pulled towards the centre.
  QPainterPath star;
  const qreal waist = radius * 0.12;
  for (int i = 0; i < 4; ++i) {
    const qreal a = i * M_PI / 2;
    const QPointF tip = centre + QPointF(std::cos(a), std::sin(a)) * radius;
    const QPointF next = centre + QPointF(std::cos(a + M_PI / 2), std::sin(a + M_PI / 2)) * radius;
    // This is a control point, which the curve approaches without touching: midway between two
    // tips the edge is about 0.41 of the radius from the centre.
    const QPointF pull = centre + QPointF(std::cos(a + M_PI / 4), std::sin(a + M_PI / 4)) * waist;
    if (i == 0) star.moveTo(tip);
    star.quadTo(pull, next);
  }
  star.closeSubpath();
  painter.setBrush(color);
  painter.drawPath(star);
}

namespace {

void drawFlourish(QPainter& painter, QPointF inner, qreal length, qreal direction,
                  const QColor& color) {
  const QPointF outer = inner + QPointF(direction * length, 0);
  QLinearGradient fade(inner, outer);
  QColor faded = color;
  faded.setAlpha(0);
  fade.setColorAt(0, color);
  fade.setColorAt(1, faded);
  painter.setPen(QPen(QBrush(fade), 1.4, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(inner, outer);
  QPainterPath diamond;
  // Centred 2 units outwards with a half-width of 3.5, the diamond reaches 1.5 back towards the
  // text.
  const QPointF tip = inner + QPointF(direction * 2, 0);
  const qreal r = 3.5;
  diamond.moveTo(tip + QPointF(-r, 0));
  diamond.lineTo(tip + QPointF(0, -r));
  diamond.lineTo(tip + QPointF(r, 0));
  diamond.lineTo(tip + QPointF(0, r));
  diamond.closeSubpath();
  painter.fillPath(diamond, color);
}

}  // namespace

void drawFlourishes(QPainter& painter, const QRectF& textBounds, qreal length,
                    const QColor& color) {
  constexpr qreal kGap = 12;
  const qreal y = textBounds.center().y();
  drawFlourish(painter, QPointF(textBounds.left() - kGap, y), length, -1, color);
  drawFlourish(painter, QPointF(textBounds.right() + kGap, y), length, 1, color);
}

QLinearGradient verticalGradient(const QRectF& rect, std::initializer_list<QGradientStop> stops) {
  // The gradient is fixed to the rectangle's own coordinates, so it must be the area being
  // painted; beyond its edges the end colours continue.
  QLinearGradient g(rect.topLeft(), rect.bottomLeft());
  for (const QGradientStop& stop : stops) g.setColorAt(stop.first, stop.second);
  return g;
}

}  // namespace assets
