#!/usr/bin/env bash
# Builds in Release and measures the game against a bare Qt window, run by run, under a private
# X server: start to window, first frame, peak memory, click to frame, idle CPU and the time of
# the whole test suite. Prints the machine, the figures and their ratios; a copy of the output
# is left in build/bench-release/bench-last.txt.
# Usage: scripts/bench.sh [start-runs (15)] [idle-runs (3)] [slides (3000)]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
idle_runs=${2:-3}
slides=${3:-3000}
rounds=200  # hints, judgements and questions

work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
quietly() {  # quietly command...: shows the command's output only when it fails
  "$@" >"$work/log" 2>&1 || { cat "$work/log" >&2; echo "failed: $*" >&2; exit 1; }
}

scripts/install-deps.sh libx11-dev xvfb >&2
build=build/bench-release
echo "Building in Release ($build)..." >&2
quietly cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
quietly cmake --build "$build" --parallel "$(nproc)"
quietly cmake --build "$build" --parallel "$(nproc)" --target bench_programs
bin=$(cd "$build" && pwd)

# A private X server; it reports its display number once it accepts clients.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -noreset -nolisten tcp 3>"$work/display" \
  >/dev/null 2>&1 &
xvfb=$!
read -r display <"$work/display"
export DISPLAY=":$display"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

# Each game run starts as a new player: no saved game to offer, nothing left behind.
fresh_home() {
  local h
  h=$(mktemp -d "$work/home.XXXX")
  echo "$h"
}
launch() {  # launch [x_launch options] -- program: prints key=value pairs
  "$bin/bench_x_launch" "$@" 2>>"$work/programs.log" ||
    { tail -5 "$work/programs.log" >&2; echo "failed: $*" >&2; exit 1; }
}
value() {  # value key line
  sed -n "s/.*\b$1=\([-0-9.]*\).*/\1/p" <<<"$2"
}
median() {  # median file
  sort -g "$1" | awk '{v[NR]=$1} END {if (NR==0) print "nan"; else if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'
}
record() {  # record name value
  echo "$2" >>"$work/$1"
}

game_start() {
  local line
  line=$(HOME=$(fresh_home) launch -m 1000 -- "$bin/kuminarabe")
  record game_map "$(value map_ms "$line")"
  record game_hwm "$(value hwm_kb "$line")"
  line=$(HOME=$(fresh_home) KUMINARABE_BENCH_FRAME=1 launch -f -- "$bin/bench_game_frame")
  record game_frame "$(value frame_ms "$line")"
}
bare_start() {
  local line
  line=$(launch -m 1000 -- "$bin/bench_bare_window")
  record bare_map "$(value map_ms "$line")"
  record bare_hwm "$(value hwm_kb "$line")"
  line=$(KUMINARABE_BENCH_FRAME=1 launch -f -- "$bin/bench_bare_window")
  record bare_frame "$(value frame_ms "$line")"
}
pair_ratios() {  # pair_ratios figure: the ratio of each run to the reference of the same run
  paste "$work/game_$1" "$work/bare_$1" | awk '{printf "%.4f\n", $1/$2}' >"$work/ratio_$1"
}

echo "Measuring start-up: $runs runs of each program, interleaved (after 2 warm-up runs)..." >&2
for _ in 1 2; do game_start; bare_start; done
rm -f "$work"/game_* "$work"/bare_*
for i in $(seq "$runs"); do
  if ((i % 2)); then game_start; bare_start; else bare_start; game_start; fi
done
for f in map frame hwm; do pair_ratios "$f"; done

echo "Measuring idle CPU: $idle_runs runs of 14 s each program..." >&2
# Title phase: 0.5–2.5 s after the map (its ticks at about 1 s and 2 s); play: 4–14 s, after
# the title has ended, with a question on the board and nothing pending.
for _ in $(seq "$idle_runs"); do
  line=$(HOME=$(fresh_home) launch -c 500:2000 -c 4000:10000 -- "$bin/kuminarabe")
  record game_title_cpu "$(value cpu0_exact_ms "$line")"
  record game_title_cpu_stat "$(value cpu0_ms "$line")"
  record game_idle_cpu "$(value cpu1_exact_ms "$line")"
  record game_idle_cpu_stat "$(value cpu1_ms "$line")"
  line=$(launch -c 500:2000 -c 4000:10000 -- "$bin/bench_bare_window")
  record bare_title_cpu "$(value cpu0_exact_ms "$line")"
  record bare_idle_cpu "$(value cpu1_exact_ms "$line")"
done

echo "Measuring click to frame: $slides slides, $rounds of each other action..." >&2
HOME=$(fresh_home) quietly "$bin/bench_click" "$slides" "$rounds"
cp "$work/log" "$work/clicks"

echo "Measuring the test suite: 3 runs of ctest..." >&2
for _ in 1 2 3; do
  t0=$(date +%s.%N)
  QT_QPA_PLATFORM=offscreen quietly ctest --test-dir "$build" --parallel "$(nproc)"
  t1=$(date +%s.%N)
  record suite "$(awk -v a="$t0" -v b="$t1" 'BEGIN {printf "%.2f", b-a}')"
done

pct() {  # pct ms-file span-ms: median CPU time as a percentage of one core
  awk -v m="$(median "$1")" -v s="$2" 'BEGIN {printf "%.3f", m/s*100}'
}
click() {  # click name field
  sed -n "s/^$1 .*\b$2=\([-0-9.]*\).*/\1/p" "$work/clicks"
}
div() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a/b}'; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k/1024}'; }

{
  echo "kuminarabe benchmarks — $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "command: scripts/bench.sh $runs $idle_runs $slides (commit $(git rev-parse --short HEAD 2>/dev/null || echo '?'))"
  echo "machine: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)," \
    "$(awk '/MemTotal/ {printf "%.1f GiB", $2/1048576}' /proc/meminfo) memory," \
    "Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo '?'), Xvfb"
  echo
  printf '%-34s %10s %10s %8s   %s\n' "figure (median of runs)" "game" "bare Qt" "ratio" "target"
  printf '%-34s %10s %10s %8s   %s\n' "start to window, ms" "$(median "$work/game_map")" \
    "$(median "$work/bare_map")" "$(median "$work/ratio_map")" "ratio <= 1.15"
  printf '%-34s %10s %10s %8s   %s\n' "start to first frame, ms" "$(median "$work/game_frame")" \
    "$(median "$work/bare_frame")" "$(median "$work/ratio_frame")" ""
  printf '%-34s %10s %10s %8s   %s\n' "peak memory 1 s after map, MB" \
    "$(mb "$(median "$work/game_hwm")")" "$(mb "$(median "$work/bare_hwm")")" \
    "$(median "$work/ratio_hwm")" "ratio <= 1.3"
  echo
  printf '%-34s %10s %10s %8s   %s\n' "click to frame, ms" "median" "p99" "p99/floor" "target"
  floor_p99=$(click floor p99_ms)
  for name in slide hint judgement question question99 floor; do
    target=""
    [ "$name" = slide ] && target="p99 < 4 ms"
    printf '%-34s %10s %10s %8s   %s\n' "  $name (n=$(click "$name" n))" "$(click "$name" median_ms)" \
      "$(click "$name" p99_ms)" "$(div "$(click "$name" p99_ms)" "$floor_p99")" "$target"
  done
  echo
  printf '%-34s %10s %10s %8s   %s\n' "idle CPU, % of one core" "game" "bare Qt" "" "target"
  printf '%-34s %10s %10s %8s   %s\n' "  playing, 10 s between ticks" "$(pct "$work/game_idle_cpu" 10000)" \
    "$(pct "$work/bare_idle_cpu" 10000)" "" "< 0.5 %"
  printf '%-34s %10s %10s %8s   %s\n' "  title phase, 2 s" "$(pct "$work/game_title_cpu" 2000)" \
    "$(pct "$work/bare_title_cpu" 2000)" "" "< 0.5 %"
  printf '%-34s %10s %10s %8s   %s\n' "  (same from utime+stime)" \
    "$(pct "$work/game_idle_cpu_stat" 10000)/$(pct "$work/game_title_cpu_stat" 2000)" "" "" ""
  echo
  printf '%-34s %10s %10s %8s   %s\n' "test suite (ctest -j$(nproc)), s" "$(median "$work/suite")" "" "" "< 30 s"
} | tee "$bin/bench-last.txt"
