#pragma once
// The secondary window as a model: help text, results table and the editor of the player's
// own idioms, shown modally in one of three roles.

#include <QString>

#include "save/records.h"
#include "ui/controls.h"
#include "ui/host.h"

class TForm2 {
 public:
  TForm2(ui::Host& host, const QString& folda, const QString& dataFolda);

  // --- events ---
  void FormCreate();
  void FormCloseQuery();
  void MemoHelpChange();
  void MemoHelpDblClick();
  void BtnTuikaOKClick();
  void BtnTuikaCancelClick();

  // Filled and shown by the main window.
  void ShowHelp();
  void ShowSeiseki(const TSeiseki& seiseki);
  void ShowTuikaMondai();

  // Closing from inside (a button): asks FormCloseQuery, then hides the window.
  void Close();

  ui::Window Form;
  ui::Memo MemoHelp;
  ui::Grid StringGrid1;
  ui::Button BtnTuikaOK;
  ui::Button BtnTuikaCancel;
  bool IsLoadingTuikaMondai = false;
  bool Showing = false;  // the modal window is open

  bool IsSaved() const { return isSaved_; }

 private:
  ui::Host& host_;
  QString folda_;
  QString dataFolda_;
  bool isSaved_ = true;
};
