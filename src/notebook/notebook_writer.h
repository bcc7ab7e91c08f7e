#pragma once
// Saves the notebook beside the game without holding up the player: the file is encoded and
// written (atomically, so a kill leaves the old or the new one) on a thread of its own, while
// the judgement that recorded the counts goes on. A notebook handed over while a write is under
// way waits for it and then goes out, so no two writes ever race for the file.

#include <QString>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "notebook/notebook.h"

class NotebookWriter {
 public:
  NotebookWriter() = default;
  // Writes what was handed over last before returning: a normal exit loses nothing.
  ~NotebookWriter();
  NotebookWriter(const NotebookWriter&) = delete;
  NotebookWriter& operator=(const NotebookWriter&) = delete;

  // Hands over a copy to be written to the file in `folder`. The copy is shared, not duplicated:
  // callers change their own notebook only after `waitUntilWritten()`, so that it is never
  // copied on the caller's thread while a write still reads it.
  void save(const QString& folder, const Notebook& notebook);

  // Returns once everything handed over is in the file (or failed to be).
  void waitUntilWritten();

  // Whether a write has failed since the last call; waits for the writes under way first.
  bool takeFailure();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::pair<QString, Notebook>> pending_;
  bool writing_ = false;
  bool failed_ = false;
  bool stopping_ = false;
  std::thread thread_;  // started by the first save
};
