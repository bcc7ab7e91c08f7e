/*
 * Gathers what the main window shows into one JSON object and replaces a file with it. Texts come
 * from the form's model, while positions, enabled flags and focus come from the widgets, so a dump
 * is only coherent once the two have been synced. Positions are screen coordinates of a control's
 * centre, collected under "at" first by the main window's pass and then by the notebook's. After
 * setup, the write runs on each sync, key count change and focus change.
 */
#include "qt/state_dump.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTableView>

#include "app/form1.h"
#include "qt/board_widget.h"
#include "qt/finished_board.h"
#include "qt/form2_dialog.h"
#include "qt/key_count.h"
#include "qt/main_view.h"
#include "secondary/form2.h"

namespace view {

namespace {

// Global coordinates, so a driver outside the program can point there without knowing where the
// window stands.
QJsonArray centre(const QWidget* w) {
  const QPoint c = w->mapToGlobal(w->rect().center());
  return QJsonArray{c.x(), c.y()};
}

// Returns the positions and fills `enabled` beside them under the same keys. Cells, the waiting
// tile, the sound box and the picture get a position only. The view must hold a combo box and a
// check box: both are used without a null check.
QJsonObject controls(const MainView& view, TForm1& form, QJsonObject& enabled) {
  QJsonObject at;
  for (const TForm1::BarButton& b : form.ButtonBar()) {
    const QWidget* w = view.widgetFor(*b.button);
    at[b.button->name] = centre(w);
    enabled[b.button->name] = w->isEnabled();
  }
  const Board& board = form.ShownBoard();
  for (int cell = 0; cell < 16; ++cell) {
    const int tile = board.Map[cell].No;
    // The key names the cell, but the position comes from the panel of the tile lying there: with
    // Map[5].No == 2, "cell5" is the centre of PanelMoji[2]. A negative No is a cell without a
    // tile and gets no key, so a reader must expect gaps.
    if (tile >= 0)
      at[QStringLiteral("cell%1").arg(cell)] = centre(view.widgetFor(form.PanelMoji[tile]));
  }
  if (form.WaitingTileUp())
    at[QStringLiteral("waiting")] = centre(view.widgetFor(form.PanelMoji[board.OutPanelNo]));
  // Radio buttons are keyed by the text they show, so a changed caption changes the key in the
  // dump.
  for (const QRadioButton* r : view.findChildren<QRadioButton*>()) {
    at[r->text()] = centre(r);
    enabled[r->text()] = r->isEnabled();
  }
  const QComboBox* grades = view.findChild<QComboBox*>();
  at[QStringLiteral("grades")] = centre(grades);
  enabled[QStringLiteral("grades")] = grades->isEnabled();
  if (const QLineEdit* count = view.findChild<QLineEdit*>(); count && count->isVisible()) {
    at[QStringLiteral("count")] = centre(count);
    enabled[QStringLiteral("count")] = count->isEnabled();
  }
  at[QStringLiteral("sound")] = centre(view.findChild<QCheckBox*>());
  at[QStringLiteral("picture")] = centre(view.widgetFor(form.ImgTitle));  // shown or not
  return at;
}

// Tried from the most specific to the least: the board and the window by identity, a button
// without an accessible name by its text, then the accessible name, and last the class name. Empty
// means that no widget of the program has the focus.
QString focusName(const MainView& view) {
  const QWidget* focus = QApplication::focusWidget();
  if (!focus) return {};
  if (focus == view.board()) return QStringLiteral("board");
  if (focus == &view) return QStringLiteral("window");  // held where a greyed control was
  if (const auto* button = qobject_cast<const QAbstractButton*>(focus);
      button && focus->accessibleName().isEmpty())
    return button->text();
  return focus->accessibleName().isEmpty() ? QString::fromLatin1(focus->metaObject()->className())
                                           : focus->accessibleName();
}

// The note over a finished board while it shows, else empty.
QString boardNote(const MainView& view) {
  for (const QWidget* w : view.findChildren<QWidget*>())
    if (const auto* note = dynamic_cast<const BoardNote*>(w); note && note->isVisible())
      return note->text();
  return {};
}

// The first rows the notebook's page shows: enough for a search's results, not a whole pool.
constexpr int kNotebookRowsDumped = 20;

// The secondary window while it shows the notebook's page, or null.
const QWidget* notebookWindow(TForm1& form) {
  // Only the active modal widget counts: while another dialog stands over the notebook, the cast
  // gives null and the notebook is reported as not open.
  const TForm2* form2 = form.Form2();
  const auto* dialog = qobject_cast<const Form2Dialog*>(QApplication::activeModalWidget());
  return form2 && dialog && form2->GridJukugocho.visible ? dialog : nullptr;
}

// The notebook as the game holds it, and its page while it is open: the rows found, each as
// the table's cells, and where the search field and the practice button stand.
QJsonObject notebook(TForm1& form, QJsonObject& at) {
  // The entry count is written whether or not the page is open. The page's own keys are added
  // further down, so a reader must check "open" before using them.
  QJsonObject state{{QStringLiteral("entries"), static_cast<int>(form.Jukugocho().size())},
                    {QStringLiteral("open"), false}};
  // The results' way in, while the results are up.
  const TForm2* form2 = form.Form2();
  // Widgets are matched by the caption they show, since the model's button holds no pointer to its
  // widget here; the position is then stored under the model's name. This runs before the check
  // for an open page because the button is wanted while that page is still closed.
  if (const QWidget* modal = QApplication::activeModalWidget(); form2 && modal)
    for (const QPushButton* button : modal->findChildren<QPushButton*>())
      if (button->isVisible() && button->text() == form2->BtnSeisekiJukugocho.caption)
        at[form2->BtnSeisekiJukugocho.name] = centre(button);
  const QWidget* window = notebookWindow(form);
  if (!window) return state;
  const TForm2& page = *form.Form2();
  QJsonArray rows;
  const int shown = static_cast<int>(page.Jukugocho.shown().size());
  // With 25 rows found, 20 are written here and the first 3 get a position below; with 2 found,
  // both loops stop at 2.
  for (int i = 0; i < qMin(shown, kNotebookRowsDumped); ++i) {
    QJsonArray cells;
    for (int c = 0; c < kNotebookColumns; ++c)
      cells << page.Jukugocho.cellText(i, static_cast<NotebookColumn>(c));
    rows << cells;
  }
  state[QStringLiteral("open")] = true;
  state[QStringLiteral("found")] = page.LblJukugoFound.text;
  state[QStringLiteral("search")] = page.EditJukugoSearch.text;
  state[QStringLiteral("rows")] = rows;
  // The pane of the selected row, and where the first rows are drawn.
  state[QStringLiteral("pane")] =
      QJsonArray{page.LblJukugoDetailIdiom.text, page.LblJukugoDetailReading.text,
                 page.LblJukugoDetailMeaning.text, page.LblJukugoDetailCounts.text};
  state[QStringLiteral("due")] = page.LblJukugoDue.text;
  for (const QTableView* table : window->findChildren<QTableView*>()) {
    // The table is recognised by its accessible name, which has to equal the hint of the model's
    // grid; hidden tables are passed over.
    if (!table->isVisible() || table->accessibleName() != page.GridJukugocho.hint) continue;
    for (int i = 0; i < qMin(shown, 3); ++i) {
      // visualRect answers in the viewport's coordinates, which start below the table's header, so
      // the point is mapped through the viewport and not through the table.
      const QRect cell = table->visualRect(table->model()->index(i, 0));
      const QPoint c = table->viewport()->mapToGlobal(cell.center());
      at[QStringLiteral("row%1").arg(i)] = QJsonArray{c.x(), c.y()};
    }
  }
  for (const QLineEdit* edit : window->findChildren<QLineEdit*>())
    if (edit->isVisible() && edit->accessibleName() == page.EditJukugoSearch.hint)
      at[page.EditJukugoSearch.name] = centre(edit);
  for (const QPushButton* button : window->findChildren<QPushButton*>())
    if (button->isVisible() && button->text() == page.BtnJukugoRenshu.caption)
      at[page.BtnJukugoRenshu.name] = centre(button);
  return state;
}

}  // namespace

void writeStateDump(const MainView& view, TForm1& form, const KeyCount& keys, const QString& path) {
  // Hidden hints and marks and empty cells are written as empty strings, not left out, so an index
  // in these arrays stays the index in the model: board[5] belongs to "cell5".
  QJsonArray board, marks, idioms, hints;
  for (const QString& idiom : form.Mondai) idioms << idiom;
  for (const ui::Label& hint : form.PanelHint) hints << (hint.visible ? hint.text : QString());
  for (const TMapRec& cell : form.ShownBoard().Map)
    board << (cell.No >= 0 ? form.TextMoji[cell.No].text : QString());
  for (const ui::Label* mark : form.LblHantei) marks << (mark->visible ? mark->text : QString());
  QJsonObject enabled;
  // Both calls must come before `state` is built: they fill `enabled` and `at`, and the object
  // below takes those values as they are at that moment.
  QJsonObject at = controls(view, form, enabled);
  const QJsonObject jukugocho = notebook(form, at);
  const QComboBox* grades = view.findChild<QComboBox*>();
  QJsonObject state{
      {QStringLiteral("help"), form.LblHelp.text},
      {QStringLiteral("stage"), form.LblStage.visible ? form.LblStage.text : QString()},
      {QStringLiteral("moves"), form.LblMoveCount.text},
      {QStringLiteral("total"), form.LblTotalCount.visible ? form.LblTotalCount.text : QString()},
      {QStringLiteral("record"), form.LblHighScore.visible ? form.LblHighScore.text : QString()},
      {QStringLiteral("grade"), grades->currentText()},
      {QStringLiteral("practice"), form.RadioButtonRenshu.checked},
      {QStringLiteral("sound"), view.findChild<QCheckBox*>()->isChecked()},
      {QStringLiteral("board"), board},
      {QStringLiteral("waiting"),
       form.WaitingTileUp() ? form.TextMoji[form.ShownBoard().OutPanelNo].text : QString()},
      {QStringLiteral("marks"), marks},
      {QStringLiteral("idioms"), idioms},
      {QStringLiteral("hints"), hints},
      {QStringLiteral("picture"), form.ImgTitle.visible ? form.ImgTitle.image : QString()},
      {QStringLiteral("enabled"), enabled},
      {QStringLiteral("focus"), focusName(view)},
      {QStringLiteral("title"), form.Title},
      {QStringLiteral("note"), boardNote(view)},
      {QStringLiteral("popup"), QApplication::activePopupWidget() != nullptr},
      {QStringLiteral("look"), view.look().id()},
      {QStringLiteral("keys"), QJsonObject{{QStringLiteral("arrived"), keys.arrived()},
                                           {QStringLiteral("taken"), keys.taken()}}},
      {QStringLiteral("notebook"), jukugocho},
      {QStringLiteral("at"), at}};
  // QSaveFile writes to a temporary file and puts it in place on commit, so a reader polling the
  // path finds either the previous dump or the whole new one. If the file cannot be opened, the
  // previous dump stays.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(QJsonDocument(state).toJson(QJsonDocument::Compact));
  file.commit();
}

void keepStateDump(MainView& view, TForm1& form, const QString& path) {
  auto* keys = new KeyCount(&view);
  // The view and the form are captured by reference and must outlive the callbacks; the path is
  // copied. Each run builds the whole state anew, so no order among the three triggers matters.
  const auto write = [&view, &form, keys, path] { writeStateDump(view, form, *keys, path); };
  view.afterSync = write;
  keys->changed = write;
  // Tab moves the focus without any change of the model.
  QObject::connect(qApp, &QApplication::focusChanged, &view, write);
}

}  // namespace view
