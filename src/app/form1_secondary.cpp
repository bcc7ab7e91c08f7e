// The main window's buttons that fill the secondary window for a role and show it.
#include "app/form1.h"
#include "secondary/form2.h"

void TForm1::BtnHelpClick() {
  if (form2_) form2_->ShowHelp();
}

void TForm1::BtnSeisekiClick() {
  if (!form2_) return;
  form2_->ShowSeiseki(Seiseki);
  if (form2_->JukugochoRequested()) BtnJukugochoClick();
}

void TForm1::BtnTuikaMondaiClick() {
  if (form2_) form2_->ShowTuikaMondai();
}
