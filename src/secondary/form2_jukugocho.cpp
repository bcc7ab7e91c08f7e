// 熟語帳's page: the idioms met, filtered, searched and sorted, and the way to a review of the
// idioms due.
#include "notebook/notebook_texts.h"
#include "secondary/form2.h"

namespace {
constexpr double kMargin = 8;
constexpr double kLineHeight = 28;
constexpr double kFilterWidth = 200;
constexpr double kFoundWidth = 64;
constexpr double kButtonWidth = 120;
constexpr double kButtonHeight = 41;
constexpr double kPageFontSize = 12;
}  // namespace

void TForm2::DesignJukugocho() {
  const double width = Form.clientWidth - 2 * kMargin;
  LblJukugoProgress.name = QStringLiteral("LblJukugoProgress");
  LblJukugoProgress.setBounds(kMargin, 4, width, kLineHeight);
  LblJukugoProgress.font.size = 14;

  const double y = 4 + kLineHeight + 4;
  ComboBoxJukugoFilter.name = QStringLiteral("ComboBoxJukugoFilter");
  ComboBoxJukugoFilter.setBounds(kMargin, y, kFilterWidth, kLineHeight);
  ComboBoxJukugoFilter.items = notebook_texts::kFilters;
  ComboBoxJukugoFilter.font.size = kPageFontSize;
  ComboBoxJukugoFilter.hint = notebook_texts::kFilterLabel;

  const double searchX = kMargin + kFilterWidth + kMargin;
  EditJukugoSearch.name = QStringLiteral("EditJukugoSearch");
  EditJukugoSearch.setBounds(searchX, y, Form.clientWidth - searchX - kFoundWidth - kMargin,
                             kLineHeight);
  EditJukugoSearch.font.size = kPageFontSize;
  EditJukugoSearch.hint = notebook_texts::kSearchLabel;

  LblJukugoFound.name = QStringLiteral("LblJukugoFound");
  LblJukugoFound.setBounds(Form.clientWidth - kFoundWidth - kMargin, y, kFoundWidth, kLineHeight);
  LblJukugoFound.align = ui::TextAlign::Trailing;
  LblJukugoFound.font.size = kPageFontSize;

  const double gridY = y + kLineHeight + 6;
  const double buttonY = Form.clientHeight - kButtonHeight - kMargin;
  GridJukugocho.name = QStringLiteral("GridJukugocho");
  GridJukugocho.setBounds(0, gridY, Form.clientWidth, buttonY - kMargin - gridY);
  GridJukugocho.hint = notebook_texts::kTableName;

  // The review's button at the right, what it will deal told beside it.
  BtnJukugoRenshu.name = QStringLiteral("BtnJukugoRenshu");
  BtnJukugoRenshu.caption = notebook_texts::kReview;
  BtnJukugoRenshu.font.size = 14;
  const double buttonX = Form.clientWidth - kButtonWidth - kMargin;
  BtnJukugoRenshu.setBounds(buttonX, buttonY, kButtonWidth, kButtonHeight);
  LblJukugoDue.name = QStringLiteral("LblJukugoDue");
  LblJukugoDue.setBounds(kMargin, buttonY, buttonX - 2 * kMargin, kButtonHeight);
  LblJukugoDue.font.size = kPageFontSize;
  LblJukugoDue.wordWrap = true;
  SetJukugochoVisibility(false);
}

void TForm2::SetJukugochoVisibility(bool visible) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &LblJukugoProgress, &ComboBoxJukugoFilter, &EditJukugoSearch, &LblJukugoFound,
           &GridJukugocho, &BtnJukugoRenshu, &LblJukugoDue})
    c->visible = visible;
}

void TForm2::ShowJukugocho(const QVector<PoolIdiom>& pool, const Notebook& notebook) {
  SetRoleVisibility(false, false, false);
  SetJukugochoVisibility(true);
  jukugoRenshuRequested_ = false;
  Jukugocho.setSource(pool, notebook, host_.now().date());
  Jukugocho.setFilter(static_cast<NotebookFilter>(ComboBoxJukugoFilter.itemIndex));
  EditJukugoSearch.text.clear();
  Jukugocho.setSearch(EditJukugoSearch.text);
  ShowJukugoSummary();
  ++EditJukugoSearch.focusRequests;
  Form.caption = notebook_texts::kCaption;
  JukugochoChanged();
  ShowModal();
}

void TForm2::ShowJukugoSummary() {
  const NotebookSummary& s = Jukugocho.summary();
  const NotebookFigures& f = Jukugocho.figures();
  LblJukugoProgress.text = notebook_texts::kProgress.arg(
      notebook_texts::kFilterRows.value(ComboBoxJukugoFilter.itemIndex), QString::number(f.rows),
      QString::number(f.real.right), QString::number(f.real.missed),
      QString::number(f.practice.right), QString::number(f.practice.missed));
  LblJukugoDue.text = s.due > 0          ? notebook_texts::kDue.arg(s.due)
                      : s.reviewable > 0 ? notebook_texts::kNothingDue
                                         : notebook_texts::kNothingToReview;
  BtnJukugoRenshu.enabled = s.reviewable > 0;
}

void TForm2::JukugochoChanged() {
  LblJukugoFound.text = notebook_texts::kFound.arg(Jukugocho.shown().size());
  ++JukugochoVersion;
}

void TForm2::ComboBoxJukugoFilterChange(int itemIndex) {
  if (itemIndex < 0 || itemIndex >= ComboBoxJukugoFilter.items.size()) return;
  ComboBoxJukugoFilter.itemIndex = itemIndex;
  Jukugocho.setFilter(static_cast<NotebookFilter>(itemIndex));
  ShowJukugoSummary();
  JukugochoChanged();
}

void TForm2::EditJukugoSearchChange(const QString& text) {
  EditJukugoSearch.text = text;
  Jukugocho.setSearch(text);
  JukugochoChanged();
}

void TForm2::GridJukugochoSort(int column, bool ascending) {
  if (column < 0 || column >= kNotebookColumns) return;
  Jukugocho.sortBy(static_cast<NotebookColumn>(column), ascending);
  JukugochoChanged();
}

void TForm2::GridJukugochoOpenRow(int shownIndex) {
  Jukugocho.reveal(shownIndex);
  ++JukugochoVersion;
}

void TForm2::BtnJukugoRenshuClick() {
  if (Jukugocho.summary().reviewable == 0) return;
  jukugoRenshuRequested_ = true;
  Close();
}
