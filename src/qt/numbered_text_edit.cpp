/*
 * Draws a strip of line numbers to the left of a plain text editor, counting typed line breaks
 * inside a paragraph as well as paragraphs. The strip is a child widget laid over space reserved
 * by the viewport margins, and the editor's signals, resizes and font changes keep it in step.
 * Painting comes back to the editor, which works out the numbers in view afresh each time, so no
 * numbering is stored.
 */
#include "qt/numbered_text_edit.h"

#include <QPainter>
#include <QTextBlock>

namespace view {

class LineNumberMargin : public QWidget {
 public:
  explicit LineNumberMargin(NumberedTextEdit* edit) : QWidget(edit), edit_(edit) {}

 protected:
  void paintEvent(QPaintEvent* event) override { edit_->paintMargin(event); }

 private:
  NumberedTextEdit* edit_;
};

namespace {

// Room on either side of the numbers, in widths of a digit.
constexpr qreal kPaddingDigits = 0.5;
// The margin holds at least this many digits, so that it does not widen at the hundredth line.
constexpr int kMinimumDigits = 3;

// How many lines a block holds as the player counts them.
int linesIn(const QTextBlock& block) {
  // Wrapping adds nothing to the count: an empty block is one line, and a block with two
  // separators is three.
  return 1 + static_cast<int>(block.text().count(QChar(QChar::LineSeparator)));
}

}  // namespace

NumberedTextEdit::NumberedTextEdit(QWidget* parent)
    : QPlainTextEdit(parent), margin_(new LineNumberMargin(this)) {
  margin_->hide();
  connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { updateMargin(); });
  // A scroll moves the pixels already drawn by dy; otherwise only the strip beside the changed
  // text is repainted.
  connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
    if (!shown_) return;
    if (dy != 0)
      margin_->scroll(0, dy);
    else
      margin_->update(0, rect.y(), margin_->width(), rect.height());
  });
  // A line break typed inside a paragraph renumbers the lines below it.
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (shown_) margin_->update();
  });
}

void NumberedTextEdit::setLineNumbersShown(bool shown) {
  if (shown_ == shown) return;
  // Must be set before updateMargin(), since marginWidth() returns 0 while it is false.
  shown_ = shown;
  margin_->setVisible(shown);
  updateMargin();
}

int NumberedTextEdit::marginWidth() const {
  if (!shown_) return 0;
  int lines = 0;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) lines += linesIn(b);
  const int digits = qMax(kMinimumDigits, static_cast<int>(QString::number(lines).size()));
  const qreal digit = fontMetrics().horizontalAdvance(QLatin1Char('9'));
  // With 1000 lines and a digit 7 pixels wide, four digits plus half a digit on either side make
  // 35 pixels.
  return qCeil(digit * (digits + 2 * kPaddingDigits));
}

void NumberedTextEdit::updateMargin() {
  const int width = marginWidth();
  setViewportMargins(width, 0, 0, 0);
  const QRect inside = contentsRect();
  // contentsRect() still includes the viewport margins, so this fills exactly the space just
  // reserved.
  margin_->setGeometry(inside.left(), inside.top(), width, inside.height());
  margin_->update();
}

void NumberedTextEdit::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  updateMargin();
}

void NumberedTextEdit::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) updateMargin();
}

QList<QPair<int, int>> NumberedTextEdit::numbersInView() const {
  QList<QPair<int, int>> shown;
  const QTextBlock first = firstVisibleBlock();
  int number = 1;
  // Blocks above the view are walked from the start, because a block's number depends on the
  // separators in those before it.
  for (QTextBlock b = document()->begin(); b.isValid() && b != first; b = b.next())
    number += linesIn(b);
  const QPointF offset = contentOffset();
  const int bottom = viewport()->height();
  for (QTextBlock b = first; b.isValid(); b = b.next()) {
    const QRectF box = blockBoundingGeometry(b).translated(offset);
    if (box.top() > bottom) break;
    const QString text = b.text();
    // Text "ab", a separator, then "c" gives starts 0 and 3; if the block begins at number 5, they
    // become 5 and 6.
    QList<int> starts{0};
    for (int i = 0; i < text.size(); ++i)
      if (text[i] == QChar(QChar::LineSeparator)) starts << i + 1;
    for (int start : starts) {
      const QTextLine line = b.layout()->lineForTextPosition(start);
      const qreal top = box.top() + (line.isValid() ? line.y() : 0);
      if (b.isVisible() && top <= bottom) shown << qMakePair(number, qRound(top));
      // Counts lines left out of the result too, so later numbers stay right.
      ++number;
    }
  }
  return shown;
}

void NumberedTextEdit::paintMargin(QPaintEvent* event) {
  QPainter p(margin_);
  // The window's own colours, so that the margin follows the look the text box is drawn in.
  p.fillRect(event->rect(), palette().color(QPalette::Window));
  p.setPen(palette().color(QPalette::WindowText));
  p.setFont(font());
  const int height = fontMetrics().height();
  const int right =
      margin_->width() - qCeil(fontMetrics().horizontalAdvance(QLatin1Char('9')) * kPaddingDigits);
  // The tops are viewport coordinates; they fit here because the viewport has no top margin, so
  // both widgets start at the same height.
  for (const auto& [number, top] : numbersInView())
    p.drawText(QRect(0, top, right, height), Qt::AlignRight | Qt::AlignVCenter,
               QString::number(number));
}

}  // namespace view
