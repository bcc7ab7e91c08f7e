#include "qt/jukugocho_page.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <algorithm>

#include "notebook/notebook_texts.h"
#include "qt/announcer.h"
#include "qt/current_cell.h"
#include "qt/focus_ring.h"
#include "qt/game_style.h"
#include "qt/style.h"
#include "qt/viewport.h"
#include "secondary/form2.h"

namespace view {

// The rows the model shows, read straight from its page: nothing is copied, so that opening the
// page and every keystroke of a search cost only what the model's own filtering costs.
class NotebookTableModel : public QAbstractTableModel {
 public:
  NotebookTableModel(const NotebookPage& page, QObject* parent)
      : QAbstractTableModel(parent), page_(page) {}

  void reload() {
    beginResetModel();
    endResetModel();
  }

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(page_.shown().size());
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : kNotebookColumns;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    const auto column = static_cast<NotebookColumn>(index.column());
    if (role == Qt::DisplayRole) return page_.cellText(index.row(), column);
    // The idiom's cell speaks for its row: idiom, reading, counts and meaning.
    if (role == Qt::AccessibleTextRole && column == NotebookColumn::Idiom)
      return page_.spokenRow(index.row());
    if (role == Qt::TextAlignmentRole &&
        (column == NotebookColumn::Right || column == NotebookColumn::Missed))
      return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return notebook_texts::kColumns.value(section);
  }

 private:
  const NotebookPage& page_;
};

// The search field hands on what the player sees in it, an input method's unfinished text
// included, so that the rows follow the typing before a word is committed.
class SearchEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  std::function<void(const QString&)> onTyped;

 protected:
  void inputMethodEvent(QInputMethodEvent* event) override {
    QLineEdit::inputMethodEvent(event);
    QString seen = text();
    seen.insert(cursorPosition(), event->preeditString());
    if (onTyped) onTyped(seen);
  }
};

namespace {

// The table: Enter (or a double-click) opens a row, S sorts by the column the cursor is in.
// Taking the focus, it tells a reader the row the cursor is on.
class NotebookTable : public QTableView {
 public:
  using QTableView::QTableView;
  std::function<void()> onSortKey;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QTableView::focusInEvent(event);
    tellCurrentCellSoon(this);
  }
  // A search puts the cursor back on the first row found at every key typed. A table tells a
  // reader of its cursor as if it had the keyboard, whether or not it has, and the reader would
  // leave the search field for the table at every key and talk over the count found.
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
    if (hasFocus())
      QTableView::currentChanged(current, previous);
    else
      QAbstractItemView::currentChanged(current, previous);  // the same, but for the reader
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_S && event->modifiers() == Qt::NoModifier && onSortKey) {
      onSortKey();
      return;
    }
    QTableView::keyPressEvent(event);
  }
};

// Designed widths; the meaning's is its least, as it takes whatever room the table has left.
constexpr int kColumnWidths[kNotebookColumns] = {80, 112, 146, 32, 32, 84};
constexpr int kRowHeight = 26;
constexpr int kCellPadding = 8;
constexpr auto kMeaningColumn = static_cast<int>(NotebookColumn::Meaning);

// The line above the table and the search field stretch across the window, the filter and the
// count keep to their corners, the table takes the room the window gains, the button stays
// centred in the band below.
constexpr Qt::Edges kAcross = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge;
constexpr Qt::Edges kTopLeft = Qt::LeftEdge | Qt::TopEdge;
constexpr Qt::Edges kTopRight = Qt::TopEdge | Qt::RightEdge;
constexpr Qt::Edges kAllSides = kAcross | Qt::BottomEdge;
constexpr Qt::Edges kBottomRight = Qt::BottomEdge | Qt::RightEdge;
constexpr Qt::Edges kBottomLeft = Qt::BottomEdge | Qt::LeftEdge;
constexpr Qt::Edges kBottom = Qt::BottomEdge;
constexpr Qt::Edges kAlongTheBottom = Qt::LeftEdge | Qt::BottomEdge | Qt::RightEdge;

}  // namespace

JukugochoPage::JukugochoPage(TForm2& form, QWidget* dialog, const Viewport& viewport,
                             Forward forward)
    : QObject(dialog), form_(form), viewport_(viewport), forward_(std::move(forward)) {
  buildControls(dialog);
  buildTable(dialog);
  buildDetail(dialog);
  announcer_ = new Announcer(dialog);
  QWidget::setTabOrder(filter_, search_);
  QWidget::setTabOrder(search_, table_);
  QWidget::setTabOrder(table_, learned_);
  QWidget::setTabOrder(learned_, practice_);
  // The game's ring in place of the style's own focus frame, on every control of the page.
  ring_ = new FocusRing(dialog);
  for (QWidget* w : ringed())
    if (w != table_) w->setStyle(GameStyle::instance());
  connect(qApp, &QApplication::focusChanged, this, [this] { placeRing(); });
}

void JukugochoPage::buildControls(QWidget* dialog) {
  progress_ = new QLabel(dialog);
  filter_ = new QComboBox(dialog);
  filter_->setStyle(GameStyle::instance());
  filter_->addItems(form_.ComboBoxJukugoFilter.items);
  filter_->setAccessibleName(form_.ComboBoxJukugoFilter.hint);
  connect(filter_, &QComboBox::activated, this, [this](int index) {
    forward_(form_.ComboBoxJukugoFilter,
             [this, index] { form_.ComboBoxJukugoFilterChange(index); });
    tellFound();
  });
  search_ = new SearchEdit(dialog);
  search_->setAccessibleName(form_.EditJukugoSearch.hint);
  search_->setPlaceholderText(form_.EditJukugoSearch.hint);
  search_->setClearButtonEnabled(true);
  const auto typed = [this](const QString& text) {
    if (syncing_ || text == form_.EditJukugoSearch.text) return;
    forward_(form_.EditJukugoSearch, [this, text] { form_.EditJukugoSearchChange(text); });
    tellFound();
  };
  search_->onTyped = typed;
  connect(search_, &QLineEdit::textEdited, this, typed);
  found_ = new QLabel(dialog);
  found_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  due_ = new QLabel(dialog);
  due_->setWordWrap(true);
  practice_ = new QPushButton(dialog);
  practice_->setAutoDefault(false);
  connect(practice_, &QPushButton::clicked, this,
          [this] { forward_(form_.BtnJukugoRenshu, [this] { form_.BtnJukugoRenshuClick(); }); });
}

void JukugochoPage::buildTable(QWidget* dialog) {
  auto* table = new NotebookTable(dialog);
  table_ = table;
  rows_ = new NotebookTableModel(form_.Jukugocho, this);
  table_->setModel(rows_);
  table_->setAccessibleName(form_.GridJukugocho.hint);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setTabKeyNavigation(false);  // Tab leaves the table for the button
  table_->setWordWrap(false);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  QHeaderView* header = table_->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setSectionResizeMode(kMeaningColumn, QHeaderView::Stretch);
  header->setMinimumSectionSize(0);
  header->setSectionsClickable(true);
  header->setSortIndicatorShown(true);
  connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
    const bool ascending =
        column == int(form_.Jukugocho.sortColumn()) ? !form_.Jukugocho.sortAscending() : true;
    forward_(form_.GridJukugocho,
             [this, column, ascending] { form_.GridJukugochoSort(column, ascending); });
  });
  table->onSortKey = [this] { sortByCurrentColumn(); };
  connect(table_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
    const int row = index.row();
    forward_(form_.GridJukugocho, [this, row] { form_.GridJukugochoOpenRow(row); });
  });
}

void JukugochoPage::buildDetail(QWidget* dialog) {
  const auto label = [dialog] {
    auto* l = new QLabel(dialog);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
  };
  detailIdiom_ = label();
  detailReading_ = label();
  detailMeaning_ = label();
  detailCounts_ = label();
  learned_ = new QCheckBox(dialog);
  connect(learned_, &QCheckBox::clicked, this, [this](bool checked) {
    forward_(form_.CheckBoxJukugoLearned,
             [this, checked] { form_.CheckBoxJukugoLearnedClick(checked); });
  });
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (syncing_ || !current.isValid()) return;
            const int row = current.row();
            forward_(form_.GridJukugocho, [this, row] { form_.GridJukugochoSelect(row); });
          });
  openFromResults_ = new QPushButton(dialog);
  openFromResults_->setAutoDefault(false);
  connect(openFromResults_, &QPushButton::clicked, this, [this] {
    forward_(form_.BtnSeisekiJukugocho, [this] { form_.BtnSeisekiJukugochoClick(); });
  });
}

void JukugochoPage::syncDetail() {
  const auto show = [this](QLabel* widget, const ui::Label& model, Qt::Edges edges) {
    place(widget, model, viewport_, edges);
    widget->setWordWrap(model.wordWrap);
    widget->setAlignment(
        (model.align == ui::TextAlign::Center ? Qt::AlignHCenter : Qt::AlignLeft) |
        (model.verticalAlign == ui::TextAlign::Leading ? Qt::AlignTop : Qt::AlignVCenter));
    widget->setText(model.text);
  };
  show(detailIdiom_, form_.LblJukugoDetailIdiom, kBottomLeft);
  show(detailReading_, form_.LblJukugoDetailReading, kAlongTheBottom);
  show(detailMeaning_, form_.LblJukugoDetailMeaning, kAlongTheBottom);
  show(detailCounts_, form_.LblJukugoDetailCounts, kAlongTheBottom);
  place(learned_, form_.CheckBoxJukugoLearned, viewport_, kBottomLeft);
  learned_->setText(form_.CheckBoxJukugoLearned.text);
  learned_->setChecked(form_.CheckBoxJukugoLearned.checked);
  learned_->setAccessibleDescription(form_.CheckBoxJukugoLearned.hint);
  place(openFromResults_, form_.BtnSeisekiJukugocho, viewport_, kBottom);
  openFromResults_->setText(form_.BtnSeisekiJukugocho.caption);
}

// The reading column as wide as the pool's longest reading needs at the table's font: measured
// on the readings with the most characters only, as every kana is about as wide as another.
int JukugochoPage::readingColumnWidth() const {
  const QFontMetrics metrics(table_->font());
  qsizetype longest = 0;
  for (const NotebookRow& row : form_.Jukugocho.rows())
    longest = std::max(longest, row.idiom.reading.size());
  int width = 0;
  for (const NotebookRow& row : form_.Jukugocho.rows())
    if (row.idiom.reading.size() == longest)
      width = std::max(width, metrics.horizontalAdvance(row.idiom.reading));
  // The cell's margins on both sides, as the style draws them.
  return width + 2 * (table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) +
         viewport_.pixels(kCellPadding);
}

QList<QWidget*> JukugochoPage::ringed() const {
  return {filter_, search_, table_, learned_, practice_, openFromResults_};
}

void JukugochoPage::placeRing() {
  QWidget* focus = QApplication::focusWidget();
  const bool ours = focus && focus->isVisible() && ringed().contains(focus);
  ring_->surround(ours ? focus : nullptr, viewport_.scale());
}

void JukugochoPage::sortByCurrentColumn() {
  const int column = qMax(0, table_->currentIndex().column());
  const bool ascending =
      column == int(form_.Jukugocho.sortColumn()) ? !form_.Jukugocho.sortAscending() : true;
  forward_(form_.GridJukugocho,
           [this, column, ascending] { form_.GridJukugochoSort(column, ascending); });
}

void JukugochoPage::tellFound() {
  announcer_->say(form_.LblJukugoFound.text);
}

// Fonts, rows and the fixed columns grow by the window's factor; only when it changes.
void JukugochoPage::syncSizes() {
  if (viewport_.scale() == shownScale_) return;
  shownScale_ = viewport_.scale();
  progress_->setFont(viewport_.font(form_.LblJukugoProgress.font));
  filter_->setFont(viewport_.font(form_.ComboBoxJukugoFilter.font));
  GameStyle::setScale(filter_, viewport_.scale());  // its arrow
  search_->setFont(viewport_.font(form_.EditJukugoSearch.font));
  found_->setFont(viewport_.font(form_.LblJukugoFound.font));
  practice_->setFont(viewport_.font(form_.BtnJukugoRenshu.font));
  due_->setFont(viewport_.font(form_.LblJukugoDue.font));
  table_->setFont(viewport_.font(ui::Font{}));  // as the results table
  table_->verticalHeader()->setDefaultSectionSize(viewport_.pixels(kRowHeight));
  QHeaderView* header = table_->horizontalHeader();
  for (int c = 0; c < kNotebookColumns; ++c)
    if (c != kMeaningColumn) header->resizeSection(c, viewport_.pixels(kColumnWidths[c]));
  detailIdiom_->setFont(viewport_.font(form_.LblJukugoDetailIdiom.font));
  detailReading_->setFont(viewport_.font(form_.LblJukugoDetailReading.font));
  detailMeaning_->setFont(viewport_.font(form_.LblJukugoDetailMeaning.font));
  detailCounts_->setFont(viewport_.font(form_.LblJukugoDetailCounts.font));
  learned_->setFont(viewport_.font(form_.LblJukugoDetailCounts.font));
  GameStyle::setScale(learned_, viewport_.scale());
  openFromResults_->setFont(viewport_.font(form_.BtnSeisekiJukugocho.font));
  shownReadingWidth_ = -1;
}

void JukugochoPage::sync() {
  syncing_ = true;
  syncSizes();
  place(progress_, form_.LblJukugoProgress, viewport_, kAcross);
  progress_->setText(form_.LblJukugoProgress.text);
  place(filter_, form_.ComboBoxJukugoFilter, viewport_, kTopLeft);
  filter_->setCurrentIndex(form_.ComboBoxJukugoFilter.itemIndex);
  place(search_, form_.EditJukugoSearch, viewport_, kAcross);
  // Never while an input method composes: setting the text would end its composition.
  if (search_->text() != form_.EditJukugoSearch.text && !search_->hasFocus())
    search_->setText(form_.EditJukugoSearch.text);
  place(found_, form_.LblJukugoFound, viewport_, kTopRight);
  found_->setText(form_.LblJukugoFound.text);
  place(table_, form_.GridJukugocho, viewport_, kAllSides);
  place(practice_, form_.BtnJukugoRenshu, viewport_, kBottomRight);
  practice_->setText(form_.BtnJukugoRenshu.caption);
  place(due_, form_.LblJukugoDue, viewport_, kAlongTheBottom);
  due_->setText(form_.LblJukugoDue.text);
  syncRows();
  // The pool is set when the page opens: its longest reading is measured then, or at a new size.
  if (form_.Jukugocho.rows().size() != shownPoolSize_ || shownReadingWidth_ < 0) {
    shownPoolSize_ = form_.Jukugocho.rows().size();
    shownReadingWidth_ = readingColumnWidth();
    table_->horizontalHeader()->resizeSection(int(NotebookColumn::Reading), shownReadingWidth_);
  }
  syncDetail();
  placeRing();
  if (form_.EditJukugoSearch.focusRequests != shownFocusRequests_) {
    shownFocusRequests_ = form_.EditJukugoSearch.focusRequests;
    // Also once the window is up: asked before it shows, the focus would go to its first child.
    if (form_.EditJukugoSearch.visible) {
      search_->setFocus();
      QTimer::singleShot(0, search_, [s = search_] { s->setFocus(); });
    }
  }
  syncing_ = false;
}

void JukugochoPage::syncRows() {
  if (form_.JukugochoVersion == shownVersion_) return;
  shownVersion_ = form_.JukugochoVersion;
  const QModelIndex current = table_->currentIndex();
  rows_->reload();
  // Set afresh each time: the header forgets its indicator when the rows are reset under it,
  // and a setting equal to the one it believes it has is ignored.
  const Qt::SortOrder order =
      form_.Jukugocho.sortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder;
  table_->horizontalHeader()->setSortIndicator(-1, order);
  table_->horizontalHeader()->setSortIndicator(int(form_.Jukugocho.sortColumn()), order);
  if (rows_->rowCount({}) == 0) return;
  // The model keeps the cursor's place (its row opened, or the rows sorted or searched).
  const int row = std::clamp(form_.JukugoSelected, 0, rows_->rowCount({}) - 1);
  const int column = current.isValid() ? current.column() : 0;
  table_->selectionModel()->setCurrentIndex(
      rows_->index(row, column), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

}  // namespace view
