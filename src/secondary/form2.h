#pragma once
// The secondary window as a model: help text, results table, the editor of the player's own
// idioms and 熟語帳 (the idioms met), shown modally in one of four roles.

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "notebook/notebook_page.h"
#include "save/records.h"
#include "ui/controls.h"
#include "ui/host.h"

// The editor's buttons show a caption in a font of their own, unlike the picture buttons of the
// main window.
struct TextButton : ui::Button {
  ui::Font font;
};

class TForm2 {
 public:
  // `folda` is the program's folder and ends in '/'; `dataFolda` is the per-user folder.
  TForm2(ui::Host& host, const QString& folda, const QString& dataFolda);

  // --- events ---
  void FormCreate();
  // Asked before the window closes. false keeps it open: the player asked to save the edits and
  // they could not be saved.
  bool FormCloseQuery();
  // The memo's text changed to `lines`, by the player or by the window itself.
  void MemoHelpChange(const QStringList& lines);
  // The memo was double-clicked on line `line`, where the caret now stands.
  void MemoHelpDblClick(int line);
  void BtnTuikaOKClick();
  void BtnTuikaCancelClick();

  // Filled and shown by the main window.
  void ShowHelp();
  void ShowSeiseki(const TSeiseki& seiseki);
  void ShowTuikaMondai();
  void ShowJukugocho(const QVector<PoolIdiom>& pool, const Notebook& notebook);

  // --- events of 熟語帳 ---
  void ComboBoxJukugoFilterChange(int itemIndex);
  // The search field's text as the player sees it, an input method's unfinished text included.
  void EditJukugoSearchChange(const QString& text);
  void GridJukugochoSort(int column, bool ascending);
  // The player opened a row (Enter or a double-click).
  void GridJukugochoOpenRow(int shownIndex);
  void BtnJukugoRenshuClick();
  // The cursor of the table is on row `shownIndex` (-1: none): the pane shows that idiom.
  void GridJukugochoSelect(int shownIndex);
  void CheckBoxJukugoLearnedClick(bool checked);
  // The results' way into 熟語帳.
  void BtnSeisekiJukugochoClick();
  bool JukugochoRequested() const { return jukugochoRequested_; }
  // The 「覚えた」 marks the player changed while the page was open, by idiom.
  const QHash<QString, bool>& JukugoLearnedChanges() const { return learnedChanges_; }
  // Whether the page closed by asking for a review.
  bool JukugoRenshuRequested() const { return jukugoRenshuRequested_; }

  // Closing from inside (a button, or the close box through the widget layer): asks
  // FormCloseQuery, then hides the window unless it refused.
  void Close();

  // The maker's web page that the help text's second-to-last line opens.
  QString MakerUrl() const;

  // Every control of the window, for the widget layer and tests.
  std::vector<ui::Control*> AllControls();

  ui::Window Form;
  ui::Memo MemoHelp;
  ui::Grid StringGrid1;
  TextButton BtnTuikaOK;
  TextButton BtnTuikaCancel;
  ui::Label LblJukugoProgress;
  ui::ComboBox ComboBoxJukugoFilter;
  ui::Edit EditJukugoSearch;
  ui::Label LblJukugoFound;
  ui::Control GridJukugocho;
  TextButton BtnJukugoRenshu;  // 「復習」
  ui::Label LblJukugoDue;      // how many idioms the review has due today
  // The pane of the selected idiom.
  ui::Label LblJukugoDetailIdiom;
  ui::Label LblJukugoDetailReading;
  ui::Label LblJukugoDetailMeaning;
  ui::Label LblJukugoDetailCounts;
  ui::CheckBox CheckBoxJukugoLearned;
  int JukugoSelected = -1;  // the shown row the pane shows
  TextButton BtnSeisekiJukugocho;
  NotebookPage Jukugocho;
  // Bumped whenever the rows shown change, so that the widget layer reloads them.
  int JukugochoVersion = 0;
  bool IsLoadingTuikaMondai = false;
  bool Showing = false;  // the modal window is open

  bool IsSaved() const { return isSaved_; }
  // The role is told by the editor's OK button: visible means the editor.
  bool IsEditor() const { return BtnTuikaOK.visible; }

 private:
  void DesignControls();
  void SetRoleVisibility(bool memo, bool grid, bool editorButtons);
  void DesignJukugocho();
  void SetJukugochoVisibility(bool visible);
  void JukugochoChanged();
  void ShowJukugoSummary();
  void DesignJukugoDetail(double y, double height);
  void ShowJukugoDetail();
  // Replaces the memo's lines; like a change of the text by the player, it fires MemoHelpChange.
  void SetMemoLines(const QStringList& lines);
  bool LoadMemo(const QString& path);
  // Writes the memo to the player's file; on success empties the memo. false when nothing was
  // saved: the player has been told why, or chose to edit on, and the text stays.
  bool SaveTuikaMondai();
  // true when the game will take every group of the memo as written, or the player, told what it
  // will not take, still wants it saved.
  bool TakenAsMeant();
  // Selects the first `character` in the memo and has the widget show it.
  void SelectInMemo(const QString& character);
  // Puts the caret at the start of `line` (counted from 1) and has the widget show it.
  void ShowLineInMemo(int line);
  void ShowModal();
  QString DataFile(const QString& name) const;
  QString TuikaMondaiFile() const;

  ui::Host& host_;
  QString folda_;
  QString dataFolda_;
  bool isSaved_ = true;
  bool jukugoRenshuRequested_ = false;
  bool jukugochoRequested_ = false;
  QHash<QString, bool> learnedChanges_;
};
