#pragma once
// A plain text box that can number its lines in a margin on the left, as the player counts them:
// from 1, a line break typed inside a paragraph (Shift+Enter) starting a line of its own, a line
// that wraps keeping one number. Notes about a long file name lines by number; the margin lets
// the player find them.

#include <QPlainTextEdit>

namespace view {

class NumberedTextEdit : public QPlainTextEdit {
 public:
  explicit NumberedTextEdit(QWidget* parent = nullptr);

  void setLineNumbersShown(bool shown);
  bool lineNumbersShown() const { return shown_; }
  // Each numbered line's number and where its top stands in the margin (viewport coordinates),
  // for the lines in view.
  QList<QPair<int, int>> numbersInView() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  friend class LineNumberMargin;
  int marginWidth() const;
  void updateMargin();
  void paintMargin(QPaintEvent* event);

  QWidget* margin_;
  bool shown_ = false;
};

}  // namespace view
