#include "notebook/notebook_writer.h"

#include <utility>

#include "notebook/notebook_store.h"

NotebookWriter::~NotebookWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void NotebookWriter::save(const QString& folder, const Notebook& notebook) {
  {
    std::lock_guard lock(mutex_);
    pending_.emplace(folder, notebook);
  }
  changed_.notify_all();
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
}

void NotebookWriter::waitUntilWritten() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !pending_ && !writing_; });
}

bool NotebookWriter::takeFailure() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !pending_ && !writing_; });
  return std::exchange(failed_, false);
}

void NotebookWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // Leaves only with nothing left to write: what was handed over before the end goes out.
    changed_.wait(lock, [this] { return pending_ || stopping_; });
    if (!pending_) return;
    std::optional<std::pair<QString, Notebook>> job = std::exchange(pending_, std::nullopt);
    writing_ = true;
    lock.unlock();
    const bool saved = saveNotebook(job->first, job->second);
    job.reset();  // the caller's next change then needs no copy of the whole notebook
    lock.lock();
    writing_ = false;
    failed_ = failed_ || !saved;
    changed_.notify_all();
  }
}
