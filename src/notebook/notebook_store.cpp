/*
 * Loads the notebook file of a folder and saves it back. Loading returns early when there is no
 * file or when it parses; otherwise it tries to move a damaged file to a free name, so that the
 * next save does not overwrite it.
 */
#include "notebook/notebook_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "file/atomic_write.h"
#include "file/file_bytes.h"
#include "notebook/notebook_file.h"

namespace {

// "jukugocho.damaged.txt", then "jukugocho.damaged2.txt" and on: never a name a leftover of an
// interrupted write could have, which the game removes at start.
QString freeSetAsideName(const QDir& dir) {
  const QString base = QFileInfo(kNotebookFileName).completeBaseName();
  for (int n = 1;; ++n) {
    const QString name = base + QStringLiteral(".damaged") +
                         (n == 1 ? QString() : QString::number(n)) + QStringLiteral(".txt");
    if (!QFileInfo::exists(dir.filePath(name))) return name;
  }
}

}  // namespace

NotebookLoad loadNotebook(const QString& folder) {
  const QDir dir(folder);
  const QString path = dir.filePath(kNotebookFileName);
  NotebookLoad load;
  if (!QFileInfo::exists(path)) return load;
  if (const std::optional<QByteArray> bytes = readFileBytes(path)) {
    if (std::optional<Notebook> notebook = parseNotebook(*bytes)) {
      load.status = NotebookLoad::Status::Read;
      load.notebook = std::move(*notebook);
      return load;
    }
    const QString name = freeSetAsideName(dir);
    if (QFile::rename(path, dir.filePath(name))) {
      load.status = NotebookLoad::Status::SetAside;
      load.setAsideName = name;
      return load;
    }
  }
  // Reached when the bytes could not be read, in which case no rename is tried, or when the rename
  // failed. Both leave the caller with an empty notebook and writable() false.
  load.status = NotebookLoad::Status::Unusable;
  return load;
}

bool saveNotebook(const QString& folder, const Notebook& notebook) {
  return writeFileAtomically(QDir(folder).filePath(kNotebookFileName), notebookBytes(notebook));
}
