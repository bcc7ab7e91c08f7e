#pragma once
// A read-only account of what the main window shows (and the notebook, with its page while it
// is open), for end-to-end tests that drive the real program from outside: written as JSON after
// every change when KUMINARABE_STATE_FILE names a file. The game never reads it, and behaves the
// same with it on or off.

#include <QString>

class TForm1;

namespace view {

class KeyCount;
class MainView;

void writeStateDump(const MainView& view, TForm1& form, const KeyCount& keys, const QString& path);
// Writes the state to `path` after every sync, every move of the keyboard focus and every key
// (with the count of keys read and taken: see KeyCount).
void keepStateDump(MainView& view, TForm1& form, const QString& path);

}  // namespace view
