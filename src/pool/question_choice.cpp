/*
 * Deals positions in one numbering, the built-in idioms first and the added ones after them; the
 * caller's flags and counts remember what the round has used. Calling startNewRoundIfNeeded before
 * a question's picks leaves at least four unused positions, given a pool of four or more.
 */
#include "pool/question_choice.h"

#include "pool/idiom_list.h"

bool UsedFlags::isUsed(int position) const {
  const int builtinSize = static_cast<int>(builtin.size());
  return position < builtinSize ? builtin[position] : added[position - builtinSize];
}

void UsedFlags::markUsed(int position) {
  const int builtinSize = static_cast<int>(builtin.size());
  if (position < builtinSize) {
    builtin[position] = true;
    ++builtinCount;
  } else {
    added[position - builtinSize] = true;
    ++addedCount;
  }
}

void UsedFlags::clear() {
  builtin.fill(false);
  added.fill(false);
  builtinCount = 0;
  addedCount = 0;
}

// For 10 idioms 21 / 3 gives 7: seven random picks, then file order.
int randomPhaseLimit(int total) {
  return (2 * total + 1) / 3;
}

void startNewRoundIfNeeded(UsedFlags& flags) {
  if (flags.used() >= flags.total() - (kIdiomLength - 1)) flags.clear();
}

namespace {

int firstClear(const QVector<bool>& flags) {
  const auto it = std::find(flags.begin(), flags.end(), false);
  return static_cast<int>(it - flags.begin());
}

}  // namespace

int pickPosition(UsedFlags& flags, const std::function<int(int)>& random) {
  const int total = flags.total();
  int position = 0;
  // Below the limit a clear flag remains, so the redraw ends, provided the counts match the flags.
  if (flags.used() < randomPhaseLimit(total)) {
    do {
      position = random(total);
    } while (flags.isUsed(position));
  } else if (flags.builtinCount < flags.builtin.size()) {
    position = firstClear(flags.builtin);
  } else {
    position = static_cast<int>(flags.builtin.size()) + firstClear(flags.added);
  }
  flags.markUsed(position);
  return position;
}
