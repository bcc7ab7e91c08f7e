#!/usr/bin/env bash
# Builds in Release and measures the game against a bare Qt window, run by run, under a private
# X server with a private session bus and sound server (as on a desktop): start to window,
# first frame, peak memory, click to frame, idle CPU, 熟語帳 at its largest (page open, search
# keystroke, recording a judgement) and the time of the whole test suite.
# Prints the machine, the figures and their ratios; a copy of the output is left in
# build/bench-release/bench-last.txt. See bench/RESULTS.md for what each figure means.
# Beside the times, the instructions each program executes (scripts/bench_instructions.sh), a
# figure other work on the machine does not blur; `scripts/bench.sh instructions` counts only
# those (a few minutes) and prints what the game's start spends them on.
# Usage: scripts/bench.sh [start-runs (15)] [idle-runs (3)] [slides (3000)] [suite-runs (3)]
#        scripts/bench.sh instructions
# With 0 suite runs only the programs measured are built (not every test in Release), and the
# suite's time is left out: for a quick look on a busy machine.
set -euo pipefail
cd "$(dirname "$0")/.."
only_instructions=false
if [ "${1:-}" = instructions ]; then
  only_instructions=true
  shift
fi
runs=${1:-15}
idle_runs=${2:-3}
slides=${3:-3000}
suite_runs=${4:-3}
rounds=200 # hints, judgements, questions and idle ticks

work=$(mktemp -d)
helpers=()
cleanup() {
  for pid in "${helpers[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
quietly() { # quietly command...: shows the command's output only when it fails
  "$@" >"$work/log" 2>&1 || {
    cat "$work/log" >&2
    echo "failed: $*" >&2
    exit 1
  }
}

scripts/install-deps.sh libx11-dev xvfb dbus-daemon pulseaudio valgrind python3 at-spi2-core \
  python3-pyatspi >&2
# Other work on the machine disturbs the figures less at a raised priority (allowed for root);
# everything measured, the X server included, inherits it, the game and the reference alike.
priority="normal priority"
renice -n -10 $$ >/dev/null 2>&1 && priority="nice -10"
build=build/bench-release
echo "Building in Release ($build)..." >&2
quietly cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
$only_instructions || ((suite_runs == 0)) || quietly cmake --build "$build" --parallel "$(nproc)"
quietly cmake --build "$build" --parallel "$(nproc)" --target bench_programs
bin=$(cd "$build" && pwd)
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# A private X server; it reports its display number once it accepts clients.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1920x1900x24 -noreset -nolisten tcp 3>"$work/display" \
  >/dev/null 2>&1 &
helpers+=($!)
read -r display <"$work/display"
export DISPLAY=":$display"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

# A session bus, as every desktop has (without one, each program spends its start looking for
# one), and a sound server with a silent output, so that clicks play their sounds.
bus=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=$(head -1 <<<"$bus")
helpers+=("$(tail -1 <<<"$bus")")
HOME="$XDG_RUNTIME_DIR" pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
  -L module-null-sink -L module-native-protocol-unix >/dev/null 2>&1 &
helpers+=($!)
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && break; sleep 0.1; done
sound="null sink of a private sound server"
[ -S "$XDG_RUNTIME_DIR/pulse/native" ] || sound="none (the sound server did not start)"

row() { printf '%-36s %10s %10s %9s   %s\n' "$@"; }

echo "Counting instructions (callgrind): start-up and each action..." >&2
counts=$(scripts/bench_instructions.sh "$bin" "$bin/instructions")
count() { sed -n "s/^$1_ir=//p" <<<"$counts"; } # count figure
mega() { awk -v v="$1" 'BEGIN {printf "%.2f", v/1e6}'; }
instruction_rows() {
  row "instructions (callgrind), millions" "game" "bare Qt" "ratio" ""
  row "  exec to first frame" "$(mega "$(count start_game)")" "$(mega "$(count start_bare)")" \
    "$(awk -v a="$(count start_game)" -v b="$(count start_bare)" 'BEGIN {printf "%.2f", a/b}')" ""
  row "  slide / floor's click" "$(mega "$(count slide)")" "$(mega "$(count floor)")" \
    "$(awk -v a="$(count slide)" -v b="$(count floor)" 'BEGIN {printf "%.1f", a/b}')" ""
  for name in hint question judgement question99 idle_tick first_slide resize_2x zoom_step_2x; do
    row "  $name" "$(mega "$(count "$name")")" "" "" ""
  done
}
if $only_instructions; then
  {
    echo "kuminarabe instruction counts, $(date -u '+%Y-%m-%d %H:%M UTC')" \
      "(commit $(git rev-parse --short HEAD 2>/dev/null || echo '?'))"
    instruction_rows
    echo
    cat "$bin/instructions/startup-costs.txt"
  } | tee "$bin/bench-last.txt"
  exit 0
fi

# Each game run starts as a new player: no saved game to offer, nothing left behind.
fresh_home() { mktemp -d "$work/home.XXXX"; }
launch() { # launch [x_launch options] -- program: prints key=value pairs
  "$bin/bench_x_launch" "$@" 2>>"$work/programs.log" || {
    tail -5 "$work/programs.log" >&2
    echo "failed: $*" >&2
    exit 1
  }
}
value() { sed -n "s/.*\b$1=\([-0-9.]*\).*/\1/p" <<<"$2"; } # value key line
record() { echo "$2" >>"$work/$1"; }                       # record figure value
median() {                                                  # median file
  sort -g "$1" | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'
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
pair_ratios() { # pair_ratios figure: each run's figure over the reference of the same run
  paste "$work/game_$1" "$work/bare_$1" | awk '{printf "%.4f\n", $1/$2}' >"$work/ratio_$1"
}

echo "Measuring start-up: $runs runs of each program, interleaved (after 2 warm-up runs)..." >&2
for _ in 1 2; do game_start; bare_start; done
rm -f "$work"/game_* "$work"/bare_*
for i in $(seq "$runs"); do
  if ((i % 2)); then game_start; bare_start; else bare_start; game_start; fi
done
for f in map frame hwm; do pair_ratios "$f"; done

echo "Measuring idle CPU: $idle_runs runs of 14 s of each program..." >&2
# Title phase: 0.5–2.5 s after the map (its ticks come at about 1 s and 2 s). Play: 4–14 s,
# after the title has ended, with a question on the board and nothing pending.
spans=(-c 500:2000 -c 4000:10000)
for _ in $(seq "$idle_runs"); do
  line=$(HOME=$(fresh_home) launch "${spans[@]}" -- "$bin/kuminarabe")
  record game_title_cpu "$(value cpu0_exact_ms "$line")"
  record game_title_cpu_stat "$(value cpu0_ms "$line")"
  record game_idle_cpu "$(value cpu1_exact_ms "$line")"
  record game_idle_cpu_stat "$(value cpu1_ms "$line")"
  line=$(launch "${spans[@]}" -- "$bin/bench_bare_window")
  record bare_title_cpu "$(value cpu0_exact_ms "$line")"
  record bare_idle_cpu "$(value cpu1_exact_ms "$line")"
done

echo "Measuring click to frame: $slides slides, $rounds of each other action..." >&2
HOME=$(fresh_home) quietly "$bin/bench_click" "$slides" "$rounds"
cp "$work/log" "$work/clicks"

echo "Measuring click to frame with a screen reader's client listening: $((slides / 3)) slides..." >&2
# The accessibility bus and its registry, and a client subscribed to every event of objects,
# focus and windows, as a screen reader is.
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
helpers+=($!)
python3 -c 'import pyatspi
pyatspi.Registry.registerEventListener(lambda e: None, "object:", "focus:", "window:")
pyatspi.Registry.start()' >/dev/null 2>&1 &
helpers+=($!)
sleep 2
HOME=$(fresh_home) QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 quietly "$bin/bench_click" \
  "$((slides / 3))" 20
sed -n 's/^slide /reader_slide /p' "$work/log" >>"$work/clicks"

echo "Measuring 熟語帳 at its largest (offscreen)..." >&2
QT_QPA_PLATFORM=offscreen HOME=$(fresh_home) quietly "$bin/bench_notebook"
cp "$work/log" "$work/notebook"

echo "Measuring the test suite: $suite_runs runs of ctest..." >&2
suite_note="all passed"
((suite_runs > 0)) || suite_note="not run"
for _ in $(seq "$suite_runs"); do
  t0=$(date +%s.%N)
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --parallel "$(nproc)" >"$work/ctest" 2>&1 ||
    suite_note=$(grep -o '[0-9]* tests failed out of [0-9]*' "$work/ctest")
  record suite "$(awk -v a="$t0" -v b="$(date +%s.%N)" 'BEGIN {printf "%.2f", b-a}')"
done

fmt() { awk -v v="$1" -v f="$2" 'BEGIN {printf f, v}'; }          # fmt value format
pct() { fmt "$(median "$1")" "%.3f" | awk -v s="$2" '{printf "%.3f", $1/s*100}'; } # of a core
click() { sed -n "s/^$1 .*\b$2=\([-0-9.]*\).*/\1/p" "$work/clicks"; } # click figure field

{
  echo "kuminarabe benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "command: scripts/bench.sh $runs $idle_runs $slides $suite_runs" \
    "(commit $(git rev-parse --short HEAD 2>/dev/null || echo '?'))"
  echo "machine: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)," \
    "$(awk '/MemTotal/ {printf "%.1f GiB", $2/1048576}' /proc/meminfo) memory," \
    "Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo '?')"
  echo "run under: Xvfb, a private session bus; sound: $sound; $priority"
  echo
  row "start-up (median of $runs runs)" "game" "bare Qt" "ratio" "target"
  row "  exec to window mapped, ms" "$(fmt "$(median "$work/game_map")" %.1f)" \
    "$(fmt "$(median "$work/bare_map")" %.1f)" "$(fmt "$(median "$work/ratio_map")" %.2f)" \
    "ratio <= 1.15"
  row "  exec to first frame, ms" "$(fmt "$(median "$work/game_frame")" %.1f)" \
    "$(fmt "$(median "$work/bare_frame")" %.1f)" "$(fmt "$(median "$work/ratio_frame")" %.2f)" "ratio <= 1.20"
  row "  peak memory 1 s after map, MB" "$(fmt "$(median "$work/game_hwm")" '%.1f' | awk '{printf "%.1f", $1/1024}')" \
    "$(fmt "$(median "$work/bare_hwm")" '%.1f' | awk '{printf "%.1f", $1/1024}')" \
    "$(fmt "$(median "$work/ratio_hwm")" %.2f)" "ratio <= 1.15"
  echo
  floor_median=$(click floor median_ms)
  row "click to frame, ms" "median" "p99" "med/floor" "target"
  for name in slide reader_slide hint judgement question question99 idle_tick resize_2x \
    zoom_step_2x floor; do
    target=""
    [ "$name" = slide ] && target="p99 < 2 ms, median <= 2 x floor"
    [ "$name" = resize_2x ] && target="p99 < 16 ms (one frame)"
    [ "$name" = zoom_step_2x ] && target="p99 < 16 ms (one frame)"
    [ "$name" = reader_slide ] && target="p99 < 4 ms (screen reader listening)"
    row "  $name (n=$(click "$name" n))" "$(click "$name" median_ms)" "$(click "$name" p99_ms)" \
      "$(awk -v a="$(click "$name" median_ms)" -v b="$floor_median" 'BEGIN {printf "%.1f", a/b}')" \
      "$target"
  done
  row "  first click of a run (one)" "$(sed -n 's/^first_click ms=//p' "$work/clicks")" "" "" ""
  echo "  first resizes at 2x, ms:$(sed -n 's/^first_resizes ms=//p' "$work/clicks")"
  echo
  row "memory of the window, MB" "resident" "peak" "" ""
  for name in memory_1x memory_2x memory_3x; do
    row "  $name" "$(click "$name" rss_kb | awk '{printf "%.1f", $1/1024}')" \
      "$(click "$name" hwm_kb | awk '{printf "%.1f", $1/1024}')" "" ""
  done
  echo
  instruction_rows
  echo
  row "idle CPU, % of one core (median)" "game" "bare Qt" "" "target"
  row "  playing, 10 s between ticks" "$(pct "$work/game_idle_cpu" 10000)" \
    "$(pct "$work/bare_idle_cpu" 10000)" "" "< 0.5 %"
  row "  title phase, 2 s" "$(pct "$work/game_title_cpu" 2000)" \
    "$(pct "$work/bare_title_cpu" 2000)" "" "< 0.5 %"
  row "  game from utime+stime: play/title" \
    "$(pct "$work/game_idle_cpu_stat" 10000)/$(pct "$work/game_title_cpu_stat" 2000)" "" "" \
    "(counted in 10 ms steps)"
  echo
  cat "$work/notebook"
  echo
  suite_median="-"
  ((suite_runs == 0)) || suite_median=$(median "$work/suite")
  row "test suite (ctest -j$(nproc)), s" "$suite_median" "" "" "< 30 s ($suite_note)"
  echo
  echo "load average before / after: $load_before / $(cut -d' ' -f1-3 /proc/loadavg)"
  echo
  cat "$bin/instructions/startup-costs.txt"
} | tee "$bin/bench-last.txt"
