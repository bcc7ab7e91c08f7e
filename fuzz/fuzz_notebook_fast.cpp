// 熟語帳's file without playing: read as the game reads it. What it accepts is written back to
// the same notebook, and what it writes it reads back byte for byte.
// Dictionary: fuzz/dict/notebook.dict
// Largest input: 4096 (a few lines reach every rule)
#include "fuzz/harness.h"
#include "notebook/notebook_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytesOf(QByteArrayView(data, static_cast<qsizetype>(size)));
  const std::optional<Notebook> read = parseNotebook(bytes);
  if (!read) return 0;
  for (auto it = read->cbegin(); it != read->cend(); ++it) {
    fuzz::require(isStorableIdiom(it.key()), "an idiom the notebook keeps");
    for (const NotebookCounts* c : {&it->real, &it->practice})
      fuzz::require(c->right >= 0 && c->missed >= 0 && c->right + c->missed <= c->played,
                    "counts that add up");
    fuzz::require(it->first.isValid() == it->last.isValid() && it->first <= it->last,
                  "the first day not after the last");
    const ReviewState& r = it->review;
    fuzz::require(r.box >= 0 && r.box <= kReviewBoxes && r.scheduled() == r.due.isValid() &&
                      (!r.learned || r.scheduled()),
                  "a review state the schedule can reach");
    fuzz::require(
        !r.scheduled() || (it->real.played + it->practice.played > 0 && it->last.isValid()),
        "only a met idiom is scheduled");
    fuzz::require(!it->lastTime.isValid() || it->last.isValid(), "a time on a day");
  }
  const QByteArray written = notebookBytes(*read);
  const std::optional<Notebook> back = parseNotebook(written);
  fuzz::require(back && *back == *read, "written as read");
  fuzz::require(notebookBytes(*back) == written, "one notebook, one file");
  return 0;
}
