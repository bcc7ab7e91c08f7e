#!/usr/bin/env bash
# Starts the game under a private X server and saves screenshots of the title phase and of
# the first question. Usage: scripts/screenshot.sh [out-dir] [scale-factor ...]
# Needs: xvfb, x11-apps (xwd), imagemagick (convert), xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-screenshots}
shift || true
scales=("$@")
[ ${#scales[@]} -eq 0 ] && scales=(1)
bin=${KUMINARABE_BIN:-build/release/kuminarabe}
[ -x "$bin" ] || { echo "build the game first (scripts/play.sh or cmake --build)"; exit 1; }
mkdir -p "$out"

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1600x1400x24 -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display

shoot() {  # window-id file
  xwd -silent -id "$1" | convert xwd:- "$2"
  echo "saved $2"
}

for scale in "${scales[@]}"; do
  home=$(mktemp -d)  # a fresh player: no saved game to offer
  HOME=$home XDG_CONFIG_HOME=$home/.config QT_SCALE_FACTOR=$scale "$bin" &
  game=$!
  win=""
  for _ in $(seq 50); do
    win=$(xdotool search --sync --onlyvisible --pid $game 2>/dev/null | head -1) && [ -n "$win" ] && break
    sleep 0.1
  done
  sleep 1
  shoot "$win" "$out/title-x$scale.png"
  sleep 3.5
  shoot "$win" "$out/question-x$scale.png"
  kill $game 2>/dev/null || true
  wait $game 2>/dev/null || true
  rm -rf "$home"
done
