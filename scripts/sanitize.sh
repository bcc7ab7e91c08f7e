#!/usr/bin/env bash
# Builds the rules, the window models, their tests and the fuzz targets with AddressSanitizer and
# UndefinedBehaviorSanitizer (the sanitize preset, in build-robust/sanitize) and runs the tests
# there, with LeakSanitizer watching every one; the fuzz targets replay their seed corpora once.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang libclang-rt-14-dev
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize
