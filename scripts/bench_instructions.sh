#!/usr/bin/env bash
# Counts what the game and the bare window execute, in instructions (callgrind), a figure that
# other work on the machine does not blur: exec to first frame, and each action of the click
# bench (a slide, a hint, a new question, a judgement, a resize and a zoom step at 2x, the floor's
# click). Also ranks what the game's start spends (scripts/startup_costs.py).
#
# Runs under the X server, session bus and sound server that scripts/bench.sh sets up (it calls
# this script), with the programs of a Release build.
# Usage: scripts/bench_instructions.sh BUILD_DIR OUT_DIR [start-runs (3)] [slides (200)] [rounds (20)]
# Prints key=value lines: start_game_ir, start_bare_ir (medians), then <figure>_ir per action;
# leaves the callgrind files and the ranked list (startup-costs.txt) in OUT_DIR.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "$1" && pwd)
out=$2
runs=${3:-3}
slides=${4:-200}
rounds=${5:-20}
mkdir -p "$out"

callgrind() { # callgrind out-file [valgrind options] -- program: runs it, quietly
  local file=$1
  shift
  valgrind --tool=callgrind --callgrind-out-file="$file" "$@" >>"$out/valgrind.log" 2>&1
}
total() { sed -n 's/^\(summary\|totals\): *\([0-9]*\).*/\2/p' "$1" | head -1; } # total file
median() { sort -g | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }
median_file() { # median_file prefix: the run whose count is the median
  for f in "$1".*; do echo "$(total "$f") $f"; done | sort -g | awk '{v[NR]=$2} END {print v[int((NR+1)/2)]}'
}

# Exec to first frame: the frame probe ends the program right after its first frame.
for i in $(seq "$runs"); do
  home=$(mktemp -d "$out/home.XXXX")
  HOME=$home KUMINARABE_BENCH_FRAME=exit callgrind "$out/start-game.$i" -- "$bin/bench_game_frame"
  KUMINARABE_BENCH_FRAME=exit callgrind "$out/start-bare.$i" -- "$bin/bench_bare_window"
  rm -rf "$home"
done
for who in game bare; do
  echo "start_${who}_ir=$(for f in "$out/start-$who".*; do total "$f"; done | median)"
done
python3 "$here/startup_costs.py" "$(median_file "$out/start-game")" \
  "$(median_file "$out/start-bare")" >"$out/startup-costs.txt"

# Actions: collection is on only while an action is timed; each figure's count is dumped under
# its name when the next figure starts.
home=$(mktemp -d "$out/home.XXXX")
rm -f "$out"/actions*
HOME=$home KUMINARABE_BENCH_COUNT=1 callgrind "$out/actions" --collect-atstart=no -- \
  "$bin/bench_click" "$slides" "$rounds" || {
  tail -20 "$out/valgrind.log" >&2
  exit 1
}
rm -rf "$home"
# bench_click prints "<figure> n=<count> ..." on stdout, which went to the log.
for figure in slide first_slide floor hint question judgement question99 idle_tick resize_2x \
  zoom_step_2x; do
  n=$(sed -n "s/^$figure n=\([0-9]*\) .*/\1/p" "$out/valgrind.log" | tail -1)
  sum=0
  for f in "$out"/actions.*; do
    grep -q "^desc: Trigger: Client Request: $figure\$" "$f" || continue
    sum=$((sum + $(total "$f")))
  done
  [ -n "$n" ] && [ "$n" -gt 0 ] && echo "${figure}_ir=$((sum / n))"
done
