#pragma once
// The rules of the key file that hold whatever it holds: reading survives a rewrite, and a written
// key reads back and leaves the others alone.

#include "save/records.h"
#include "text/key_file.h"

namespace fuzz {

inline constexpr int kHistoryKeys = 101;

void requireKeyFileRules(const KeyFile& keys);

// The scramble history as the game reads it: every key 0..100, missing or odd ones as 0.
TDataRec3 historyOf(const KeyFile& keys);

}  // namespace fuzz
