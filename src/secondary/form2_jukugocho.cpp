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
constexpr double kDetailHeight = 156;
constexpr double kDetailIdiomWidth = 128;
constexpr double kDetailIdiomSize = 28;
constexpr double kDetailTextSize = 14;
constexpr double kSeisekiButtonWidth = 200;
// The results table ends at 241 (kGridHeight in form2_design.cpp), so 256 leaves a gap of 15 below
// it. A taller table needs this value moved too.
constexpr double kSeisekiButtonY = 256;
constexpr double kSeisekiButtonFontSize = 18;  // as the editor's buttons
}  // namespace

// Places the page from both ends of the window: the progress line, filter row and grid top are
// counted down from the top, the review button and detail pane up from the bottom, and the grid
// takes what is left. Form.clientWidth and Form.clientHeight must already be set.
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
  // The box fills the space between the filter and the count: in a window 504 wide, searchX is 216
  // and the width 504 - 216 - 64 - 8 = 216, so it ends at 432, where LblJukugoFound begins.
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
  const double detailY = buttonY - kMargin - kDetailHeight;
  // With a client height of 480, buttonY is 431, detailY is 267 and gridY is 70, which leaves the
  // grid 267 - 8 - 70 = 189. Enlarging the detail pane or the button shrinks the grid by the same
  // amount.
  GridJukugocho.setBounds(0, gridY, Form.clientWidth, detailY - kMargin - gridY);
  GridJukugocho.hint = notebook_texts::kTableName;
  DesignJukugoDetail(detailY, kDetailHeight);

  // The review's button at the right, what it will deal told beside it.
  BtnJukugoRenshu.name = QStringLiteral("BtnJukugoRenshu");
  BtnJukugoRenshu.caption = notebook_texts::kReview;
  BtnJukugoRenshu.font.size = 14;
  const double buttonX = Form.clientWidth - kButtonWidth - kMargin;
  BtnJukugoRenshu.setBounds(buttonX, buttonY, kButtonWidth, kButtonHeight);
  LblJukugoDue.name = QStringLiteral("LblJukugoDue");
  // Subtracting two margins leaves one at the window's edge and one before the button: 376 - 16 =
  // 360 wide, ending at 368.
  LblJukugoDue.setBounds(kMargin, buttonY, buttonX - 2 * kMargin, kButtonHeight);
  LblJukugoDue.font.size = kPageFontSize;
  LblJukugoDue.wordWrap = true;
  // The results' way in: a button a player finds where the scores are, under the table.
  BtnSeisekiJukugocho.name = QStringLiteral("BtnSeisekiJukugocho");
  BtnSeisekiJukugocho.caption = notebook_texts::kOpenFromResults;
  BtnSeisekiJukugocho.font.size = kSeisekiButtonFontSize;
  BtnSeisekiJukugocho.setBounds((Form.clientWidth - kSeisekiButtonWidth) / 2, kSeisekiButtonY,
                                kSeisekiButtonWidth, kButtonHeight);
  // Hidden until SetRoleVisibility shows it together with the results table;
  // SetJukugochoVisibility leaves this button alone.
  BtnSeisekiJukugocho.visible = false;
  SetJukugochoVisibility(false);
}

// The selected idiom: its four characters large with its 「覚えた」 below, and beside them the
// whole reading, the whole meaning (wrapped) and its figures.
void TForm2::DesignJukugoDetail(double y, double height) {
  // The text column starts at 8 + 128 + 8 = 144, right of the idiom and its check box, and is 352
  // wide in a window of 504.
  const double textX = kMargin + kDetailIdiomWidth + kMargin;
  const double textWidth = Form.clientWidth - textX - kMargin;
  LblJukugoDetailIdiom.name = QStringLiteral("LblJukugoDetailIdiom");
  LblJukugoDetailIdiom.setBounds(kMargin, y, kDetailIdiomWidth, 2 * kLineHeight);
  LblJukugoDetailIdiom.font.size = kDetailIdiomSize;
  LblJukugoDetailIdiom.align = ui::TextAlign::Center;
  CheckBoxJukugoLearned.name = QStringLiteral("CheckBoxJukugoLearned");
  CheckBoxJukugoLearned.text = notebook_texts::kLearned;
  CheckBoxJukugoLearned.setBounds(kMargin + 16, y + 2 * kLineHeight + 8, kDetailIdiomWidth - 16,
                                  kLineHeight);
  LblJukugoDetailReading.name = QStringLiteral("LblJukugoDetailReading");
  LblJukugoDetailReading.setBounds(textX, y, textWidth, kLineHeight);
  LblJukugoDetailReading.font.size = kDetailTextSize;
  LblJukugoDetailMeaning.name = QStringLiteral("LblJukugoDetailMeaning");
  LblJukugoDetailMeaning.setBounds(textX, y + kLineHeight, textWidth, 2 * kLineHeight);
  LblJukugoDetailMeaning.font.size = kDetailTextSize;
  LblJukugoDetailMeaning.wordWrap = true;
  LblJukugoDetailMeaning.verticalAlign = ui::TextAlign::Leading;
  LblJukugoDetailCounts.name = QStringLiteral("LblJukugoDetailCounts");
  // The reading takes one line and the meaning two, so the figures start 84 below y and get the
  // remaining 156 - 84 = 72 of the pane's height.
  LblJukugoDetailCounts.setBounds(textX, y + 3 * kLineHeight, textWidth, height - 3 * kLineHeight);
  LblJukugoDetailCounts.font.size = kPageFontSize;
  LblJukugoDetailCounts.wordWrap = true;
  LblJukugoDetailCounts.verticalAlign = ui::TextAlign::Leading;
}

// BtnSeisekiJukugocho is left out on purpose of this list: it belongs to the results role and
// follows the results table's visibility. A new control of the page has to be added here, or it
// would stay visible in the other roles.
void TForm2::SetJukugochoVisibility(bool visible) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &LblJukugoProgress, &ComboBoxJukugoFilter, &EditJukugoSearch, &LblJukugoFound,
           &GridJukugocho, &BtnJukugoRenshu, &LblJukugoDue, &LblJukugoDetailIdiom,
           &LblJukugoDetailReading, &LblJukugoDetailMeaning, &LblJukugoDetailCounts,
           &CheckBoxJukugoLearned})
    c->visible = visible;
}

void TForm2::ShowJukugocho(const QVector<PoolIdiom>& pool, const Notebook& notebook) {
  // Has to come before SetJukugochoVisibility(true), because SetRoleVisibility ends by hiding the
  // notebook page.
  SetRoleVisibility(false, false, false);
  SetJukugochoVisibility(true);
  // The review request and the learned changes describe one showing of the page, so what an
  // earlier showing left is dropped here.
  jukugoRenshuRequested_ = false;
  learnedChanges_.clear();
  // No row is selected yet; JukugochoChanged below turns -1 into the first row when there is one.
  JukugoSelected = -1;
  Jukugocho.setSource(pool, notebook, host_.now().date());
  // The filter chosen last time is kept and applied again to the new source, whereas the search
  // below starts empty.
  Jukugocho.setFilter(static_cast<NotebookFilter>(ComboBoxJukugoFilter.itemIndex));
  EditJukugoSearch.text.clear();
  Jukugocho.setSearch(EditJukugoSearch.text);
  ShowJukugoSummary();
  ++EditJukugoSearch.focusRequests;
  Form.caption = notebook_texts::kCaption;
  // Comes after the source, filter and search are in place, since it reads the resulting rows to
  // choose the selection and fill the detail pane.
  JukugochoChanged();
  ShowModal();
}

// Refreshed when the page opens, the filter changes or an idiom's learned mark is clicked. Typing
// in the search box or sorting does not come through here.
void TForm2::ShowJukugoSummary() {
  const NotebookSummary& s = Jukugocho.summary();
  const NotebookFigures& f = Jukugocho.figures();
  // All values go into a single arg call, which replaces the markers in one pass, so a percent
  // sign inside an inserted text is not taken for another marker.
  LblJukugoProgress.text = notebook_texts::kProgress.arg(
      notebook_texts::kFilterRows.value(ComboBoxJukugoFilter.itemIndex), QString::number(f.rows),
      QString::number(f.real.right), QString::number(f.real.missed),
      QString::number(f.practice.right), QString::number(f.practice.missed));
  // Three cases: some idioms are due and their number is told; none is due but some can be
  // reviewed; or there is nothing to review. The button below stays enabled in the second case,
  // because it depends on reviewable and not on due.
  LblJukugoDue.text = s.due > 0          ? notebook_texts::kDue.arg(s.due)
                      : s.reviewable > 0 ? notebook_texts::kNothingDue
                                         : notebook_texts::kNothingToReview;
  BtnJukugoRenshu.enabled = s.reviewable > 0;
}

// Common last step after opening, filtering, searching and sorting: it updates the count, brings
// the selection back into range, refreshes the detail pane and raises the version.
void TForm2::JukugochoChanged() {
  LblJukugoFound.text = notebook_texts::kFound.arg(Jukugocho.shown().size());
  // The cursor keeps its place in the list (its row opened, or the rows sorted or searched).
  const int rows = static_cast<int>(Jukugocho.shown().size());
  // What is kept is the position, not the idiom. With position 7 selected, a search that leaves 3
  // rows moves it to 0 and one that leaves none sets it to -1; position 2 among 5 rows stays 2,
  // even if another idiom now stands there.
  if (JukugoSelected < 0 || JukugoSelected >= rows) JukugoSelected = rows > 0 ? 0 : -1;
  ShowJukugoDetail();
  ++JukugochoVersion;
}

void TForm2::ShowJukugoDetail() {
  const int i = JukugoSelected;
  // Guards every row access below; without a valid selection the whole pane is blanked instead.
  const bool any = i >= 0 && i < Jukugocho.shown().size();
  LblJukugoDetailIdiom.text = any ? Jukugocho.shownRow(i).idiom.idiom : QString();
  LblJukugoDetailReading.text = any ? Jukugocho.shownRow(i).idiom.reading : QString();
  LblJukugoDetailMeaning.text = any ? Jukugocho.cellText(i, NotebookColumn::Meaning) : QString();
  LblJukugoDetailCounts.text = any ? QStringList{Jukugocho.detailCounts(i), Jukugocho.detailDays(i),
                                                 Jukugocho.detailReview(i)}
                                         .join(QLatin1Char('\n'))
                                   : QString();
  // Points into the row that Jukugocho holds and is null without a selection, in which case the
  // check box ends up both unchecked and disabled. It must not be kept beyond this function.
  const ReviewState* review = any ? &Jukugocho.shownRow(i).entry.review : nullptr;
  CheckBoxJukugoLearned.checked = review && review->learned;
  // Only an idiom whose review is scheduled can be marked; for others the box is shown but
  // disabled.
  CheckBoxJukugoLearned.enabled = review && review->scheduled();
  // The check box says what the pane shows, so that a reader hears it with the box.
  CheckBoxJukugoLearned.hint =
      any ? QStringList{LblJukugoDetailIdiom.text, LblJukugoDetailReading.text,
                        LblJukugoDetailMeaning.text, LblJukugoDetailCounts.text}
                .join(QStringLiteral("、"))
          : QString();
}

void TForm2::GridJukugochoSelect(int shownIndex) {
  // An index past the end is ignored and the old selection stays. A negative index passes and
  // clears the selection, which empties the detail pane.
  if (shownIndex >= Jukugocho.shown().size()) return;
  JukugoSelected = shownIndex;
  ShowJukugoDetail();
}

void TForm2::CheckBoxJukugoLearnedClick(bool checked) {
  const int i = JukugoSelected;
  if (i < 0 || i >= Jukugocho.shown().size()) return;
  Jukugocho.setLearned(i, checked);
  // Read back after setLearned, so that what is recorded is the state the row really holds and not
  // merely the value clicked.
  const NotebookRow& row = Jukugocho.shownRow(i);
  // Keyed by the idiom, so repeated clicks leave one entry with the last state: checking and then
  // unchecking records false, it does not remove the entry.
  if (row.entry.review.scheduled()) learnedChanges_[row.idiom.idiom] = row.entry.review.learned;
  ShowJukugoSummary();
  ShowJukugoDetail();
}

void TForm2::BtnSeisekiJukugochoClick() {
  // Set before Close so that the request already stands when the modal showing ends; ShowSeiseki
  // clears it at the next opening.
  jukugochoRequested_ = true;
  Close();
}

void TForm2::ComboBoxJukugoFilterChange(int itemIndex) {
  // An index outside the items, such as -1 for no choice, must not reach the cast below.
  if (itemIndex < 0 || itemIndex >= ComboBoxJukugoFilter.items.size()) return;
  ComboBoxJukugoFilter.itemIndex = itemIndex;
  // The cast relies on the items of the combo box standing in the same order as the values of
  // NotebookFilter.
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
  // The bounds are checked before the cast, so only numbers from 0 to kNotebookColumns - 1 become
  // a NotebookColumn.
  if (column < 0 || column >= kNotebookColumns) return;
  Jukugocho.sortBy(static_cast<NotebookColumn>(column), ascending);
  JukugochoChanged();
}

// Does not go through JukugochoChanged: the selection moves straight to the opened row and the
// found count is left as it is, but the version still has to be raised here.
void TForm2::GridJukugochoOpenRow(int shownIndex) {
  Jukugocho.reveal(shownIndex);
  JukugoSelected = shownIndex;
  ShowJukugoDetail();
  ++JukugochoVersion;
}

void TForm2::BtnJukugoRenshuClick() {
  // The same condition that enables the button, checked again so that a click arriving with
  // nothing to review neither leaves a request nor closes the page.
  if (Jukugocho.summary().reviewable == 0) return;
  jukugoRenshuRequested_ = true;
  Close();
}
