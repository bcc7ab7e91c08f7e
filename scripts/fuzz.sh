#!/usr/bin/env bash
# Fuzzes every reader of outside data for a while: each target of fuzz/ runs for the given number
# of seconds (default 30), starting from its seed corpus fuzz/corpus/<target>.
#
#   scripts/fuzz.sh [seconds] [target ...]      e.g. scripts/fuzz.sh 600 record1 jukugo
#   FUZZ_RUNS=10000000 scripts/fuzz.sh 0 seiseki_fast    a number of inputs, however long it takes
#   FUZZ_PRESET=fuzz-long FUZZ_RUNS=10000000 scripts/fuzz.sh 0 seiseki_fast
#
# The sanitize preset (the default) runs under AddressSanitizer and UBSan. The fuzz-long preset
# leaves AddressSanitizer out and optimises, for several times the inputs a second; after such a
# run every input the corpus kept is replayed once under the sanitize build.
#
# A target fuzz_<name>_fast (the reader alone, without a game played on it) starts from the seeds
# of fuzz_<name>. A target of a text format runs with the dictionary its source names.
# New interesting inputs collect in build-robust/fuzz/<target>/corpus and the seeds stay as they
# are. An input that breaks a rule stops the run and is written to build-robust/fuzz/<target>/ as
# crash-<hash> (or leak-, timeout-): mend the fault, then copy the input into fuzz/corpus/<target>/
# so that every test run replays it.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
[ $# -gt 0 ] && shift
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/fuzz_*.cpp; do
    name=$(basename "$source" .cpp)
    targets+=("${name#fuzz_}")
  done
fi

preset=${FUZZ_PRESET:-sanitize}
scripts/install-deps.sh clang libclang-rt-14-dev
for build in sanitize "$preset"; do
  cmake --preset "$build" >/dev/null
  cmake --build --preset "$build" --target "${targets[@]/#/fuzz_}"
done
binaries=build-robust/$preset

# Lighter allocator bookkeeping than the test runs: about half again as many inputs a second.
export ASAN_OPTIONS="quarantine_size_mb=8:malloc_context_size=8:max_malloc_fill_size=0"
export QT_QPA_PLATFORM=offscreen
# The dictionary a target names in its source ("// Dictionary: fuzz/dict/<format>.dict"), if any.
dict_for() {
  sed -n 's|^// Dictionary: ||p' "fuzz/fuzz_$1.cpp"
}

# The largest input a target asks for ("// Largest input: <bytes>"), if any.
max_len_for() {
  sed -n 's|^// Largest input: \([0-9]*\).*|\1|p' "fuzz/fuzz_$1.cpp"
}

status=0
for target in "${targets[@]}"; do
  work=build-robust/fuzz/$target
  mkdir -p "$work/corpus"
  options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/")
  [ -n "${FUZZ_RUNS:-}" ] && options+=(-runs="$FUZZ_RUNS")
  dict=$(dict_for "$target")
  [ -n "$dict" ] && options+=(-dict="$dict")
  max_len=$(max_len_for "$target")
  [ -n "$max_len" ] && options+=(-max_len="$max_len")
  echo "== fuzz_$target for ${seconds}s${FUZZ_RUNS:+ or $FUZZ_RUNS inputs}${dict:+ with $dict}"
  if ! "$binaries/fuzz_$target" "${options[@]}" \
      "$work/corpus" "fuzz/corpus/${target%_fast}" >"$work/log" 2>&1; then
    status=1
    grep -E "broken rule|ERROR|SUMMARY|Test unit written" -A3 "$work/log" || tail -20 "$work/log"
  elif [ "$preset" != sanitize ] && ! build-robust/sanitize/fuzz_"$target" -runs=0 \
      -artifact_prefix="$work/" ${dict:+-dict="$dict"} "$work/corpus" >"$work/replay.log" 2>&1; then
    status=1
    echo "   the corpus fails under the sanitize build: $work/replay.log"
  fi
  { grep -E "^#[0-9]+[[:space:]].*cov:" "$work/log" | tail -1
    grep -E "stat::number_of_executed_units|stat::average_exec_per_sec" "$work/log"; } | sed 's/^/   /'
done
exit $status
