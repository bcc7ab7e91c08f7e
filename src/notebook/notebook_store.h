#pragma once
// The notebook in the per-user folder: read with damage set aside, written atomically.

#include <QString>

#include "notebook/notebook.h"

struct NotebookLoad {
  enum class Status {
    Missing,   // no file yet: a fresh notebook, nothing to tell
    Read,      // the file's notebook
    SetAside,  // damaged or foreign: renamed to `setAsideName`, a fresh notebook starts
    Unusable,  // damaged or unreadable and could not be moved: a fresh notebook that is not saved
  };
  Status status = Status::Missing;
  Notebook notebook;
  QString setAsideName;  // file name, in the same folder

  // Whether saving may replace the file: never over one the player could still want back.
  bool writable() const { return status != Status::Unusable; }
};

NotebookLoad loadNotebook(const QString& folder);

// false when the file could not be written; the old one then stays as it was.
bool saveNotebook(const QString& folder, const Notebook& notebook);
