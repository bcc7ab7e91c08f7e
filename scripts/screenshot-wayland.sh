#!/usr/bin/env bash
# Photographs the game under Wayland: a private Weston with its headless back end (drawn in
# software), the game through qt6-wayland at a remembered size of `factor` times its designed
# 605 x 600 (written to a fresh player's settings first, as a resize in an earlier run leaves it),
# past the title phase. A compositor places its own windows, so the size comes from the settings
# rather than from outside.
# Usage: scripts/screenshot-wayland.sh [out-dir] [factor (2)]
# The game is build/release/kuminarabe (scripts/play.sh builds it), or $KUMINARABE_BIN.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-screenshots}
factor=${2:-2}
bin=${KUMINARABE_BIN:-build/release/kuminarabe}
[ -x "$bin" ] || { echo "build the game first (scripts/play.sh or cmake --build)"; exit 1; }
scripts/install-deps.sh weston qt6-wayland
mkdir -p "$out"
out=$(cd "$out" && pwd)
bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")

work=$(mktemp -d)
weston_pid=""
game=""
cleanup() {
  # The game saves as it ends: the folder goes once it has.
  [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
read -r w h < <(awk -v f="$factor" 'BEGIN { printf "%d %d\n", 605 * f + 0.5, 600 * f + 0.5 }')
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=kuminarabe-shot
weston --backend=headless-backend.so --use-pixman --shell=desktop-shell.so \
  --width=$((w + 200)) --height=$((h + 120)) --debug --socket=$socket >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done

mkdir -p "$work/home/.config/kuminarabe"
printf '[mainWindow]\nwidth=%d\nheight=%d\n' "$w" "$h" >"$work/home/.config/kuminarabe/kuminarabe.conf"
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland \
  "$bin" &
game=$!
sleep 5 # past the title phase's three ticks
(cd "$work" && WAYLAND_DISPLAY=$socket weston-screenshooter)
shot=$(ls "$work"/wayland-screenshot-*.png | head -n 1)
mv "$shot" "$out/wayland-x$factor.png"
echo "saved $out/wayland-x$factor.png (${w} x ${h} window)"
