#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite (no display,
# no sound device and no network needed); then builds the rules, the window models and their
# tests again under AddressSanitizer, UBSan and LeakSanitizer and runs them there too, with
# every fuzz target replaying its seed corpus (scripts/sanitize.sh). Two tests run the real
# program on a private X server (Xvfb): one plays it with XTest input (xdotool), one reads it as
# a screen reader does, through a private accessibility bus (AT-SPI, pyatspi). A third plays it
# by keys with the screen reader itself running (Orca, its speech server, a silent sound server)
# and checks what it says. Last, the play command's build (scripts/build-game.sh) must still compile.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang libclang-rt-14-dev python3 xvfb xdotool x11-utils dbus at-spi2-core \
  python3-pyatspi appstream desktop-file-utils orca speech-dispatcher speech-dispatcher-espeak-ng \
  espeak-ng pulseaudio python3-dbus python3-gi imagemagick
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build build/test --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/test --output-on-failure --parallel "$(nproc)"
scripts/sanitize.sh
# The play command's build compiles the sources in a different grouping: it must keep compiling.
scripts/build-game.sh
