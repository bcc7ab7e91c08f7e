#include "qt/phrase_lines.h"

#include <QFontMetricsF>
#include <algorithm>

#include "qt/phrase_breaks.h"

namespace view {

namespace {

// A line that a good break would leave less full than this share of the width takes a fair
// break further on instead.
constexpr qreal kFullEnough = 0.6;

class Setter {
 public:
  Setter(const QString& text, const QFontMetricsF& metrics, qreal width)
      : text_(text), metrics_(metrics), width_(width), breaks_(phraseBreaks(text)) {}

  QStringList lines() {
    QList<qsizetype> cuts{0};
    while (!fits(cuts.last(), text_.size())) cuts << cutAfter(cuts.last());
    cuts << text_.size();
    keepLastLineCompany(cuts);
    QStringList lines;
    for (qsizetype i = 0; i + 1 < cuts.size(); ++i)
      lines << text_.mid(cuts[i], cuts[i + 1] - cuts[i]);
    return lines;
  }

 private:
  bool fits(qsizetype from, qsizetype to) const {
    return metrics_.horizontalAdvance(text_.mid(from, to - from)) <= width_;
  }
  bool startsCharacter(qsizetype at) const {
    return at >= text_.size() || !text_[at].isLowSurrogate() || !text_[at - 1].isHighSurrogate();
  }
  // The furthest end of a line from `from` that fits: at least one character.
  qsizetype furthestFit(qsizetype from) const {
    qsizetype end = from + 1;
    if (!startsCharacter(end)) ++end;
    for (qsizetype next = end + 1; next <= text_.size(); ++next)
      if (startsCharacter(next)) {
        if (!fits(from, next)) break;
        end = next;
      }
    return end;
  }
  static qsizetype lastWithin(const QList<qsizetype>& breaks, qsizetype from, qsizetype to) {
    qsizetype best = -1;
    for (qsizetype at : breaks)
      if (at > from && at <= to) best = at;
    return best;
  }
  qsizetype cutAfter(qsizetype from) const {
    const qsizetype end = furthestFit(from);
    const qsizetype good = lastWithin(breaks_.good, from, end);
    const qsizetype fair = lastWithin(breaks_.fair, from, end);
    const bool goodIsShort =
        good < 0 || metrics_.horizontalAdvance(text_.mid(from, good - from)) < kFullEnough * width_;
    if (fair > good && goodIsShort) return fair;
    return good > 0 ? good : end;
  }
  // One character alone on the last line reads as a stray: the line before ends earlier, at a
  // phrase end where one leaves the last line fitting, else one character earlier.
  void keepLastLineCompany(QList<qsizetype>& cuts) const {
    if (cuts.size() < 3) return;
    qsizetype& last = cuts[cuts.size() - 2];
    const qsizetype before = cuts[cuts.size() - 3];
    qsizetype second = last + 1;
    if (!startsCharacter(second)) ++second;
    if (second < text_.size()) return;  // more than one character
    QList<qsizetype> all = breaks_.good + breaks_.fair;
    std::sort(all.begin(), all.end());
    qsizetype moved = -1;
    for (qsizetype at : all)
      if (at > before + 1 && at < last && fits(at, text_.size())) moved = at;
    if (moved < 0) {
      moved = last - 1;
      if (!startsCharacter(moved)) --moved;
    }
    if (moved > before) last = moved;
  }

  const QString& text_;
  const QFontMetricsF& metrics_;
  qreal width_;
  PhraseBreaks breaks_;
};

}  // namespace

QStringList phraseLines(const QString& text, const QFontMetricsF& metrics, qreal width) {
  if (text.isEmpty()) return {QString()};
  return Setter(text, metrics, width).lines();
}

}  // namespace view
