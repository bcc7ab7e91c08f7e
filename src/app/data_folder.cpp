/*
 * Places the per-user folder under the host's documents folder, and joins the saved-game file
 * names with the added-idioms file and the notebook file in one list.
 */
#include "app/data_folder.h"

#include "notebook/notebook_file.h"
#include "save/saved_game.h"
#include "secondary/form2_texts.h"
#include "ui/host.h"

namespace {

const QString kMakerFolder = QStringLiteral("ほしかげ舎");
const QString kDataFolder = QStringLiteral("KuminarabeData");

}  // namespace

QString userDataFolder(ui::Host& host) {
  return host.documentsFolder() + QLatin1Char('/') + kMakerFolder + QLatin1Char('/') + kDataFolder;
}

QStringList filesWrittenToUserDataFolder() {
  return savedGameFileNames() << form2_texts::kTuikaMondaiFile << kNotebookFileName;
}
