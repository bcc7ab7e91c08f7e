#pragma once
// 熟語帳's page on screen, inside the secondary window: the progress line, the filter, the search
// field, the count found, the table and the practice button. It draws TForm2's page and forwards
// the player's choices, typing (an input method's unfinished text included), sorting and
// opening of rows to its handlers; the rows themselves are the model's.

#include <QList>
#include <QObject>
#include <Qt>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QWidget;
class TForm2;
namespace ui {
struct Control;
}

namespace view {

class FocusRing;
class NotebookTableModel;
class Viewport;
class SearchEdit;

class JukugochoPage : public QObject {
  Q_OBJECT

 public:
  // Runs a handler for a control of the model, then syncs (the dialog's own forward step).
  using Forward = std::function<void(const ui::Control&, const std::function<void()>&)>;

  // `viewport` is the dialog's: the page grows with the window, its table taking the room.
  JukugochoPage(TForm2& form, QWidget* dialog, const Viewport& viewport, Forward forward);
  void sync();

  QTableView* table() const { return table_; }

 private:
  void buildControls(QWidget* dialog);
  void buildTable(QWidget* dialog);
  void syncRows();
  void syncSizes();
  void sortByCurrentColumn();
  void buildDetail(QWidget* dialog);
  void syncDetail();
  int readingColumnWidth() const;
  QList<QWidget*> ringed() const;
  void placeRing();
  void tellFound();

  class Announcer* announcer_ = nullptr;  // says how many rows a search found

  TForm2& form_;
  const Viewport& viewport_;
  Forward forward_;
  QLabel* progress_ = nullptr;
  QComboBox* filter_ = nullptr;
  SearchEdit* search_ = nullptr;
  QLabel* found_ = nullptr;
  QTableView* table_ = nullptr;
  NotebookTableModel* rows_ = nullptr;
  QPushButton* practice_ = nullptr;
  QLabel* due_ = nullptr;
  QLabel* detailIdiom_ = nullptr;
  QLabel* detailReading_ = nullptr;
  QLabel* detailMeaning_ = nullptr;
  QLabel* detailCounts_ = nullptr;
  QCheckBox* learned_ = nullptr;
  QPushButton* openFromResults_ = nullptr;
  FocusRing* ring_ = nullptr;  // on the results' page, the way in by mouse
  int shownVersion_ = -1;
  int shownFocusRequests_ = -1;
  double shownScale_ = 0;
  qsizetype shownPoolSize_ = -1;
  int shownReadingWidth_ = -1;
  bool syncing_ = false;
};

}  // namespace view
