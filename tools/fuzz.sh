#!/usr/bin/env bash
# Fuzzes every parser that reads outside input for SECONDS each (default 60), one after the
# other: builds the fuzz targets with clang (address and undefined-behaviour checks), then runs
# each from its seed corpus in tests/fuzz/corpus. New inputs collect in BUILD/corpus/<target>,
# inputs that fail in BUILD/findings/. The build folder is FUZZ_BUILD_DIR, else build-fuzz.
#
#   bash tools/fuzz.sh 600        # ten minutes per target
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${FUZZ_BUILD_DIR:-build-fuzz}
MEANDRIX_WITH_FUZZ=1 bash tools/deps.sh

targets=(str2num sprintf callback_string figure_file)
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMEANDRIX_FUZZ=ON -DMEANDRIX_BENCH=OFF > /dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
mkdir -p "$build/findings" "$build/logs"
status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  log="$build/logs/$target.log"
  mkdir -p "$corpus"
  # A figure file may be large and deeply nested; the other inputs are box texts and one-liners.
  max_len=4096
  [[ $target == figure_file ]] && max_len=1048576
  echo "== $target: $seconds s (log: $log)"
  if ! "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len="$max_len" \
      -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$target-" "$corpus" "tests/fuzz/corpus/$target" > "$log" 2>&1; then
    status=1
    echo "   FAILED: the input is in $build/findings/, the report in $log"
  fi
  grep -E '^#[0-9]+ +DONE|^stat::(number_of_executed_units|new_units_added|peak_rss_mb)' "$log" |
    sed 's/^/   /'
done
exit $status
