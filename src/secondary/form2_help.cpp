// The help text's link to the maker's web page.
#include <QUrl>

#include "secondary/form2.h"
#include "secondary/form2_texts.h"

QString TForm2::MakerUrl() const {
  // Without a setting the page about the game shipped in the Data folder opens: it works
  // offline and never goes stale.
  const QString about = QUrl::fromLocalFile(DataFile(form2_texts::kAboutPage)).toString();
  return host_.setting(form2_texts::kMakerUrlKey, about);
}

void TForm2::MemoHelpDblClick(int line) {
  MemoHelp.caretLine = line;
  if (IsEditor()) return;
  // The second-to-last line of the help text is the link.
  if (MemoHelp.caretLine != MemoHelp.lines.size() - 2) return;
  if (!host_.openUrl(MakerUrl())) host_.showMessage(form2_texts::kConnectFailed);
}
