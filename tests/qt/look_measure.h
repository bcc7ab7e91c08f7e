#pragma once
// Contrast and weak colour vision, measured on the pixels of a grab.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

// WCAG 2.2's relative luminance and contrast ratio.
double relativeLuminance(const QColor& c);
double contrastRatio(const QColor& a, const QColor& b);

// A text in a region of a grab: the ground is the pixel of median luminance there (a text
// covers less of its box than the ground does), the ink the pixel that stands out from it most
// (a glyph's full-coverage pixels).
struct MeasuredText {
  QColor ink, ground;
  double ratio = 0;
};
MeasuredText measureText(const QImage& shot, const QRect& region);

// "AAA", "AA" or "fails" for normal or large text.
QString wcagLevel(double ratio, bool large);
bool passesEnhanced(double ratio, bool large);

// Full-severity dichromacy (Machado, Oliveira and Fernandes 2009), in linear RGB.
enum class Dichromacy { Protanopia, Deuteranopia, Tritanopia };
QColor simulated(const QColor& c, Dichromacy kind);
// CIE76 colour difference in CIELAB (D65).
double deltaE(const QColor& a, const QColor& b);
