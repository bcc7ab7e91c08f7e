#!/usr/bin/env bash
# Starts the game under a private X server and saves, for each scale factor (QT_SCALE_FACTOR),
# screenshots of the title phase, the first question, the board just judged (the waiting tile
# dropped with Space), the help window (F1), the focus ring on each stop of the Tab chain and
# what the idiom editor says on OK before it saves. For each window it prints the size in design
# units (pixels / scale): a layout that keeps its design has the same size at every scale.
# After --zoom, the factors the window is resized to through the X server (as a player drags
# it: 605 x 600 times the factor), photographed with a question and a judged board.
# Usage: scripts/screenshot.sh [out-dir] [scale-factor ...] [--zoom factor ...]
#   e.g. scripts/screenshot.sh screenshots 1 1.25 1.5 2 --zoom 1 1.5 2 3
# The game is build/release/kuminarabe (scripts/play.sh builds it), or $KUMINARABE_BIN.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-screenshots}
shift || true
scales=()
zooms=()
while [ $# -gt 0 ] && [ "$1" != --zoom ]; do scales+=("$1"); shift; done
[ $# -gt 0 ] && shift && zooms=("$@")
[ ${#scales[@]} -eq 0 ] && [ ${#zooms[@]} -eq 0 ] && scales=(1)
bin=${KUMINARABE_BIN:-build/release/kuminarabe}
[ -x "$bin" ] || { echo "build the game first (scripts/play.sh or cmake --build)"; exit 1; }
scripts/install-deps.sh xvfb x11-apps imagemagick xdotool
mkdir -p "$out"

# Large enough for the window at a scale factor of 2, or at the largest zoom.
screen_width=1600
screen_height=1400
if [ ${#zooms[@]} -gt 0 ]; then
  screen_width=1920
  screen_height=1900
fi
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 ${screen_width}x${screen_height}x24 -noreset >/dev/null 2>&1 &
xvfb=$!
game=""
home=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "$home" ] && rm -rf "$home"
  kill $xvfb 2>/dev/null || true
}
trap cleanup EXIT
sleep 1
export DISPLAY=$display

shoot() {  # window-id file
  xwd -silent -id "$1" | convert xwd:- "$2"
  echo "saved $2"
}

# Prints "name: W x H px = w x h units at scale s" and warns when the window leaves the screen.
measure() {  # window-id name scale
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$1")"
  awk -v n="$2" -v s="$3" -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" \
    -v sw=$screen_width -v sh=$screen_height 'BEGIN {
      printf "%s: %d x %d px = %.1f x %.1f units at scale %s\n", n, w, h, w / s, h / s, s
      if (x + w > sw || y + h > sh)
        printf "  warning: %s does not fit on the %dx%d screen\n", n, sw, sh
    }'
}

windows_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null || true; }

wait_for_window() {  # pid window-to-skip: prints the first other visible window of pid
  local w
  for _ in $(seq 50); do
    for w in $(windows_of "$1"); do
      [ "$w" != "$2" ] && { echo "$w"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

for scale in "${scales[@]}"; do
  home=$(mktemp -d)  # a fresh player: no saved game to offer
  HOME=$home XDG_CONFIG_HOME=$home/.config QT_SCALE_FACTOR=$scale "$bin" &
  game=$!
  win=$(wait_for_window $game none) || { echo "no window at scale $scale"; exit 1; }
  sleep 1
  measure "$win" "main window" "$scale"
  shoot "$win" "$out/title-x$scale.png"
  sleep 3.5  # the title phase ends at the third timer tick
  shoot "$win" "$out/question-x$scale.png"

  xdotool windowfocus --sync "$win"
  xdotool key space  # drops the waiting tile: the board is judged
  sleep 1.5
  shoot "$win" "$out/judged-x$scale.png"

  xdotool key F1
  help=$(wait_for_window $game "$win") || { echo "no help window at scale $scale"; exit 1; }
  sleep 0.5
  measure "$help" "help window" "$scale"
  shoot "$help" "$out/help-x$scale.png"
  xdotool key --window "$help" Escape
  sleep 0.5

  # The focus ring on each stop of the Tab chain, from the board on.
  xdotool windowfocus --sync "$win"
  for stop in $(seq 1 12); do
    xdotool key Tab
    sleep 0.3
    shoot "$win" "$out/focus-$stop-x$scale.png"
  done

  # The editor's OK on the shipped template, whose two examples are built-in idioms: what the
  # editor says before it saves.
  xdotool key --window "$win" e
  editor=$(wait_for_window $game "$win") || { echo "no editor at scale $scale"; exit 1; }
  sleep 0.5
  xdotool mousemove --window "$editor" "$(awk -v s="$scale" 'BEGIN { print int(100 * s) }')" \
    "$(awk -v s="$scale" 'BEGIN { print int(431 * s) }')" click 1
  sleep 0.5
  summary=""
  for w in $(windows_of $game); do
    [ "$w" != "$win" ] && [ "$w" != "$editor" ] && summary=$w
  done
  if [ -n "$summary" ]; then
    shoot "$summary" "$out/editor-summary-x$scale.png"
    xdotool key --window "$summary" n
  else
    echo "no summary from the editor at scale $scale"
  fi

  kill $game 2>/dev/null || true
  wait $game 2>/dev/null || true
  game=""
  rm -rf "$home"
  home=""
done

for zoom in "${zooms[@]}"; do
  home=$(mktemp -d)
  HOME=$home XDG_CONFIG_HOME=$home/.config "$bin" &
  game=$!
  win=$(wait_for_window $game none) || { echo "no window at zoom $zoom"; exit 1; }
  sleep 3.5  # past the title phase
  read -r w h < <(awk -v z="$zoom" 'BEGIN { printf "%d %d\n", 605 * z + 0.5, 600 * z + 0.5 }')
  xdotool windowsize --sync "$win" "$w" "$h"
  sleep 1
  measure "$win" "main window zoomed" 1
  shoot "$win" "$out/zoom-question-x$zoom.png"
  xdotool windowfocus --sync "$win"
  xdotool key space
  sleep 1.5
  shoot "$win" "$out/zoom-judged-x$zoom.png"
  kill $game 2>/dev/null || true
  wait $game 2>/dev/null || true
  game=""
  rm -rf "$home"
  home=""
done
