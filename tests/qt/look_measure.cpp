/*
 * Measures colours and text on the pixels of an image. Channels are first made linear; luminance,
 * contrast, CIELAB and the simulation of colour blindness all start from those linear values.
 * measureText() picks ground and ink by luminance and contrast, and the resulting ratio can go to
 * wcagLevel().
 */
#include "look_measure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

double linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The reverse of linear(). The clamp comes first because simulated() can hand over values below 0
// or above 1.
int encoded(double linearValue) {
  const double c = std::clamp(linearValue, 0.0, 1.0);
  const double e = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
  return static_cast<int>(std::lround(e * 255));
}

// X and Z are divided by the D65 white point (Y's is 1), so white comes out near L = 100, a = b =
// 0.
std::array<double, 3> lab(const QColor& c) {
  const double r = linear(c.red()), g = linear(c.green()), b = linear(c.blue());
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

}  // namespace

double relativeLuminance(const QColor& c) {
  return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

MeasuredText measureText(const QImage& shot, const QRect& region) {
  std::vector<std::pair<double, QRgb>> pixels;
  // A region partly outside the image is clipped to it; one wholly outside leaves no pixels, and
  // the result keeps invalid colours and a ratio of 0.
  const QRect r = region.intersected(shot.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QRgb p = shot.pixel(x, y);
      pixels.emplace_back(relativeLuminance(QColor(p)), p);
    }
  MeasuredText m;
  if (pixels.empty()) return m;
  // Only the middle element has to be in its sorted place, so a full sort is not needed.
  std::nth_element(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(pixels.size() / 2),
                   pixels.end());
  m.ground = QColor(pixels[pixels.size() / 2].second);
  for (const auto& [luminance, p] : pixels) {
    const double ratio = contrastRatio(QColor(p), m.ground);
    // On a region of one colour the first pixel already gives a ratio of 1, so ink and ground come
    // out equal.
    if (ratio > m.ratio) {
      m.ratio = ratio;
      m.ink = QColor(p);
    }
  }
  return m;
}

QString wcagLevel(double ratio, bool large) {
  if (ratio >= (large ? 4.5 : 7)) return QStringLiteral("AAA");
  if (ratio >= (large ? 3 : 4.5)) return QStringLiteral("AA");
  return QStringLiteral("fails");
}

bool passesEnhanced(double ratio, bool large) {
  return wcagLevel(ratio, large) == QStringLiteral("AAA");
}

QColor simulated(const QColor& c, Dichromacy kind) {
  static constexpr double kMatrices[3][3][3] = {
      {{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}},
      {{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}},
      {{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}},
  };
  // The order of the matrices must match the order of the enumerators in Dichromacy.
  const auto& m = kMatrices[static_cast<int>(kind)];
  const double in[3] = {linear(c.red()), linear(c.green()), linear(c.blue())};
  int out[3];
  // Each matrix row sums to about 1, so greys stay grey. Pure red under Protanopia gives a blue of
  // -0.0039, which encoded() raises to 0.
  for (int i = 0; i < 3; ++i) out[i] = encoded(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2]);
  return QColor(out[0], out[1], out[2]);
}

double deltaE(const QColor& a, const QColor& b) {
  const auto la = lab(a), lb = lab(b);
  return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}
