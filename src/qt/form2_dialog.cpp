#include "qt/form2_dialog.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextBlock>
#include <functional>

#include "qt/current_cell.h"
#include "qt/game_style.h"
#include "qt/jukugocho_page.h"
#include "qt/numbered_text_edit.h"
#include "qt/style.h"
#include "qt/window_zoom.h"
#include "secondary/form2.h"

namespace {

// A memo that reports the line a double-click landed on.
class MemoEdit : public view::NumberedTextEdit {
 public:
  using view::NumberedTextEdit::NumberedTextEdit;
  std::function<void(int line)> onDoubleClick;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    const int line = cursorForPosition(event->position().toPoint()).blockNumber();
    if (onDoubleClick) onDoubleClick(line);
  }
};

// The results: taking the focus, it tells a reader its current cell. The current cell wears the
// focus ring only once a key has moved in the table: at the open the table is read, not worked,
// and a clicked cell with a ring looks like an input box waiting for text.
class ResultsTable : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;
  bool ringShown() const { return ringShown_; }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QTableWidget::focusInEvent(event);
    view::tellCurrentCellSoon(this);
  }
  void keyPressEvent(QKeyEvent* event) override {
    const QModelIndex before = currentIndex();
    QTableWidget::keyPressEvent(event);
    if (currentIndex() != before) showRing(true);
  }
  void mousePressEvent(QMouseEvent* event) override {
    showRing(false);
    QTableWidget::mousePressEvent(event);
  }
  void hideEvent(QHideEvent* event) override {
    showRing(false);
    QTableWidget::hideEvent(event);
  }

 private:
  void showRing(bool shown) {
    if (ringShown_ == shown) return;
    ringShown_ = shown;
    viewport()->update();
  }
  bool ringShown_ = false;
};

// The results are read, not edited: no cell shows as selected, and the current one, which a
// reader needs, carries the window's focus ring (see ResultsTable) around its text: the text
// stands in from the cell's sides by the ring's width, so the ring never crosses it.
class ResultCells : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem plain(option);
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    plain.rect = option.rect.adjusted(kTextInset, 0, -kTextInset, 0);
    QStyledItemDelegate::paint(painter, plain, index);
    const auto* table = dynamic_cast<const ResultsTable*>(option.widget);
    if (table && table->hasFocus() && table->ringShown() && index == table->currentIndex())
      view::drawFocusRing(*painter, option.rect, kCellRingRadius);
  }

 private:
  static constexpr qreal kCellRingRadius = 4;
  static constexpr int kTextInset = static_cast<int>(view::kFocusRingWidth) + 2;
};

// One model line per line on screen; a line break typed with Shift+Enter stays inside a block
// but is a line break all the same.
QStringList memoLines(const QTextDocument& document) {
  QStringList lines;
  if (document.isEmpty()) return lines;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
    lines << b.text().split(QChar(QChar::LineSeparator));
  return lines;
}

// The text and the table hold to the window's sides and grow with it; the buttons keep to the
// band at the bottom, centred.
constexpr Qt::Edges kMemoEdges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
constexpr Qt::Edges kGridEdges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge;
constexpr Qt::Edges kButtonEdges = Qt::BottomEdge;

// What the window is for ("操作方法" of "操作方法-くみならべ"): the name a reader gives its text.
QString purpose(const QString& caption) {
  return caption.section(QLatin1Char('-'), 0, 0);
}

}  // namespace

Form2Dialog::Form2Dialog(TForm2& form, QWidget* parent)
    : QDialog(parent),
      form_(form),
      viewport_(QSizeF(form.Form.clientWidth, form.Form.clientHeight)) {
  // A resizable border with a system menu and minimize and maximize boxes.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setMinimumSize(viewport_.designedAt(1));
  resize(viewport_.designedAt(1));
  viewport_.fit(size());
  // The zoom keys and F11 act on this window while it is in front, as on the main window.
  new view::WindowZoom(*this, viewport_.designedAt(1), [this] { return viewport_.scale(); });
  buildMemo();
  buildGrid();
  ok_ = buildButton(form_.BtnTuikaOK, &TForm2::BtnTuikaOKClick);
  cancel_ = buildButton(form_.BtnTuikaCancel, &TForm2::BtnTuikaCancelClick);
  jukugocho_ = new view::JukugochoPage(
      form_, this, viewport_,
      [this](const ui::Control& control, const std::function<void()>& handler) {
        forward(control, handler);
      });
  sync();
  // QDialog centres itself on its parent, or on the screen without one, when it is shown.
}

void Form2Dialog::buildMemo() {
  auto* memo = new MemoEdit(this);
  memo->onDoubleClick = [this](int line) { memoDoubleClicked(line); };
  memo_ = memo;
  connect(memo_, &QPlainTextEdit::textChanged, this, [this] { memoEdited(); });
}

void Form2Dialog::buildGrid() {
  grid_ = new ResultsTable(this);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // One cell at a time is current: a reader reads the selected cell as the table takes the focus.
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setFont(view::toFont(ui::Font{}));
  grid_->setStyle(view::GameStyle::instance());
  grid_->setItemDelegate(new ResultCells(grid_));
}

void Form2Dialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  viewport_.fit(size());
  if (memo_) sync();
}

QPushButton* Form2Dialog::buildButton(const TextButton& model, void (TForm2::*handler)()) {
  auto* button = new QPushButton(this);
  button->setAutoDefault(false);
  connect(button, &QPushButton::clicked, this,
          [this, &model, handler] { forward(model, [this, handler] { (form_.*handler)(); }); });
  return button;
}

void Form2Dialog::sync() {
  syncing_ = true;
  setWindowTitle(form_.Form.caption);
  syncMemo();
  syncGrid();
  syncButton(ok_, form_.BtnTuikaOK);
  syncButton(cancel_, form_.BtnTuikaCancel);
  jukugocho_->sync();
  syncing_ = false;
}

void Form2Dialog::syncMemo() {
  const ui::Memo& m = form_.MemoHelp;
  place(memo_, m, viewport_, kMemoEdges);
  const QFont font = viewport_.font(m.font);
  if (memo_->font() != font) memo_->setFont(font);
  memo_->setAccessibleName(purpose(form_.Form.caption));
  memo_->setReadOnly(m.readOnly);
  // Read-only, the text still takes the arrow keys: a reader reads it line by line.
  if (m.readOnly)
    memo_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  memo_->setLineWrapMode(m.wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  static_cast<view::NumberedTextEdit*>(memo_)->setLineNumbersShown(m.lineNumbers);
  if (m.contentVersion != shownContentVersion_) {
    memo_->setPlainText(m.text());
    shownContentVersion_ = m.contentVersion;
  }
  if (m.focusRequests != shownFocusRequests_) {
    shownFocusRequests_ = m.focusRequests;
    const int end = memo_->document()->characterCount() - 1;
    QTextCursor cursor = memo_->textCursor();
    cursor.setPosition(qBound(0, m.selStart, end));
    cursor.setPosition(qBound(0, m.selStart + m.selLength, end), QTextCursor::KeepAnchor);
    memo_->setTextCursor(cursor);
    // The line asked for stands mid-view, with the lines around it that tell what went wrong.
    memo_->centerCursor();
    if (m.topLine >= 0) memo_->verticalScrollBar()->setValue(m.topLine);
    if (m.visible) memo_->setFocus();
  }
}

void Form2Dialog::syncGrid() {
  const ui::Grid& g = form_.StringGrid1;
  place(grid_, g, viewport_, kGridEdges);
  const QFont font = viewport_.font(ui::Font{});
  if (grid_->font() != font) grid_->setFont(font);
  // The columns share the width the table gained; the rows grow with the text.
  const double across = grid_->width() / g.width;
  grid_->setAccessibleName(purpose(form_.Form.caption));
  grid_->setEditTriggers(g.readOnly ? QAbstractItemView::NoEditTriggers
                                    : QAbstractItemView::DoubleClicked);
  grid_->setRowCount(g.rowCount);
  grid_->setColumnCount(static_cast<int>(g.columnWidths.size()));
  for (int c = 0; c < grid_->columnCount(); ++c)
    grid_->setColumnWidth(c, qRound(g.columnWidths[c] * across));
  // The first row is drawn as the grid's heading; a reader takes it as the column headers.
  grid_->setHorizontalHeaderLabels(g.cells.value(0));
  for (int r = 0; r < g.rowCount; ++r) {
    grid_->setRowHeight(r, viewport_.pixels(g.rowHeight));
    for (int c = 0; c < grid_->columnCount(); ++c) {
      QTableWidgetItem* item = grid_->item(r, c);
      if (!item) {
        item = new QTableWidgetItem;
        grid_->setItem(r, c, item);
      }
      item->setText(g.cells.value(r).value(c));
    }
  }
  // Shown, the table takes the keyboard with a cell current under its heading, so that Tab and
  // the arrows read its rows with their column headers.
  grid_->setFocusPolicy(g.visible ? Qt::StrongFocus : Qt::NoFocus);
  if (!g.visible) return;
  if (!grid_->currentItem() && g.rowCount > 1) grid_->setCurrentCell(1, 0);
  if (!form_.MemoHelp.visible) grid_->setFocus();
}

void Form2Dialog::syncButton(QPushButton* button, const TextButton& model) {
  place(button, model, viewport_, kButtonEdges);
  button->setText(model.caption);
  button->setFont(viewport_.font(model.font));
}

void Form2Dialog::memoEdited() {
  if (syncing_) return;  // the model's own change has been told to it already
  const QStringList lines = memoLines(*memo_->document());
  forward(form_.MemoHelp, [this, lines] { form_.MemoHelpChange(lines); });
}

void Form2Dialog::memoDoubleClicked(int line) {
  forward(form_.MemoHelp, [this, line] { form_.MemoHelpDblClick(line); });
}

void Form2Dialog::forward(const ui::Control& control, const std::function<void()>& handler) {
  if (ui::isLive(control)) handler();
  afterHandler();
}

void Form2Dialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The memo scrolls to its caret when first shown (after its own show event, which comes
  // first): the model's top line wins over that.
  if (form_.MemoHelp.topLine >= 0) memo_->verticalScrollBar()->setValue(form_.MemoHelp.topLine);
}

void Form2Dialog::reject() {
  form_.Close();
  afterHandler();
}

void Form2Dialog::afterHandler() {
  sync();
  if (!form_.Showing && isVisible()) QDialog::done(QDialog::Accepted);
}
