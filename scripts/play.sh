#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it. Only what playing needs
# is built (the program, its sound module and its Data folder); scripts/test.sh builds the rest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release --parallel "$(nproc)" --target kuminarabe_game
exec build/release/kuminarabe
