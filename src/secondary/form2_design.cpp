// The designed window: its controls, places and sizes, and the window's creation.
#include "secondary/form2.h"
#include "secondary/form2_texts.h"
#include "secondary/results_table.h"

namespace {

constexpr double kClientWidth = 504;
constexpr double kClientHeight = 480;
constexpr double kMemoFontSize = 14;
constexpr double kButtonFontSize = 18;
constexpr double kGridHeight = 241;
constexpr double kGridRowHeight = 40;

void setupButton(TextButton& button, const QString& name, const QString& caption) {
  button.name = name;
  button.caption = caption;
  button.font.size = kButtonFontSize;
}

}  // namespace

TForm2::TForm2(ui::Host& host, const QString& folda, const QString& dataFolda)
    : host_(host), folda_(folda), dataFolda_(dataFolda) {
  // Runs before FormCreate and only lays out members. DesignJukugocho, called at its end, also
  // hides the notebook page, so a new window starts with that page out of sight.
  DesignControls();
  FormCreate();
}

void TForm2::DesignControls() {
  Form.caption = form2_texts::kDesignCaption;
  Form.clientWidth = kClientWidth;
  Form.clientHeight = kClientHeight;

  MemoHelp.name = QStringLiteral("MemoHelp");
  MemoHelp.setBounds(0, 0, kClientWidth, 377);
  MemoHelp.wordWrap = true;
  MemoHelp.font.size = kMemoFontSize;

  StringGrid1.name = QStringLiteral("StringGrid1");
  // The grid and the memo share the top left corner, so they must not be visible together; the
  // callers of SetRoleVisibility turn on at most one of the two.
  StringGrid1.setBounds(0, 0, kClientWidth, kGridHeight);  // aligned to the top
  StringGrid1.readOnly = true;
  StringGrid1.rowCount = kResultsRows;
  StringGrid1.rowHeight = kGridRowHeight;
  StringGrid1.columnWidths = {81, 192, 104, 96};
  // Gives the grid its full shape, 5 rows of 4 empty cells, before ShowSeiseki replaces the cells
  // with real results.
  StringGrid1.cells.fill(QStringList(kResultsColumns), kResultsRows);

  setupButton(BtnTuikaOK, QStringLiteral("BtnTuikaOK"), form2_texts::kOK);
  BtnTuikaOK.setBounds(32, 411, 137, 41);
  setupButton(BtnTuikaCancel, QStringLiteral("BtnTuikaCancel"), form2_texts::kCancel);
  BtnTuikaCancel.setBounds(296, 411, 128, 41);
  BtnTuikaCancel.anchorRight = true;
  // Must stay after the client width and height are set above, because the page's positions are
  // computed from them.
  DesignJukugocho();
}

void TForm2::FormCreate() {
  // Nothing has been edited yet. MemoHelpChange clears this flag on an edit in the editor, and
  // FormCloseQuery asks about saving only while it is false.
  isSaved_ = true;
}

std::vector<ui::Control*> TForm2::AllControls() {
  return {&MemoHelp,
          &StringGrid1,
          &BtnTuikaOK,
          &BtnTuikaCancel,
          &LblJukugoProgress,
          &ComboBoxJukugoFilter,
          &EditJukugoSearch,
          &LblJukugoFound,
          &GridJukugocho,
          &BtnJukugoRenshu,
          &LblJukugoDue,
          &LblJukugoDetailIdiom,
          &LblJukugoDetailReading,
          &LblJukugoDetailMeaning,
          &LblJukugoDetailCounts,
          &CheckBoxJukugoLearned,
          &BtnSeisekiJukugocho};
}

// No separator is put between folda_ and "Data/", so folda_ has to bring its own trailing one.
// TuikaMondaiFile differs: it adds the slash after dataFolda_ itself.
QString TForm2::DataFile(const QString& name) const {
  return folda_ + form2_texts::kDataFolder + name;
}

QString TForm2::TuikaMondaiFile() const {
  return dataFolda_ + QLatin1Char('/') + form2_texts::kTuikaMondaiFile;
}
