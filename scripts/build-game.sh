#!/usr/bin/env bash
# Builds what playing needs (the program, its sound module and its Data folder) in Release, in
# build/release. Each target is compiled as a few large sources rather than one per file: most of
# a file's compile time is spent reading Qt's headers, and on two cores this takes the build from
# about four minutes to under one. Packages must already be in (scripts/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON
cmake --build build/release --parallel "$(nproc)" --target kuminarabe_game
