#pragma once
// The command line: --help and --version, and a clear word about anything else. It is read
// before QApplication exists, so answering needs no display; Qt's own options (-platform,
// -style, ...) are accepted and left in argv for QApplication to take.

#include <optional>

namespace view {

// Returns the exit status when the command line is answered here (0 after --help or
// --version, 2 after a mistake, with the usage on stderr), or nothing when the game should start.
std::optional<int> answerCommandLine(int argc, char* argv[]);

}  // namespace view
