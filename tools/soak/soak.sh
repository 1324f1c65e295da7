#!/usr/bin/env bash
# soak.sh [BUILD_DIR] [SANITIZER_BUILD_DIR]: the restless pupil (tests/tst_randompupil) on
# long walks, each seed one process that starts the program again each time it ends:
#  - in the sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer, the leak
#    sanitizer at exit), 100,000 events over four seeds: any report, broken rule, crash or
#    hang fails the soak;
#  - in the ordinary build, for the memory, the same seeds on walks of 1,000 runs of the
#    program each (about 1.7 million events, an hour and a half), under a limit of 600,000 KiB
#    of address space (ulimit -v) as a small machine gives: each time the program starts again
#    the process's resident memory, the part of it the heap holds in use and what each cache
#    holds are read (and fifty times along the walk, for the peak); the held memory may not
#    stand more than 2 % higher or lower over the second half of a walk than over its first
#    (tools/soak/memory.awk says how it is judged). The caches fill over the first runs, up to
#    their bounds; a leak grows on and on.
# HELIXOR_SOAK_SEEDS=1-4, HELIXOR_SOAK_EVENTS=25000, HELIXOR_SOAK_RUNS=1000 (per seed) and
# HELIXOR_SOAK_LIMIT=600000 (KiB; 0: none) change the amounts.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-$root/build}")
asan=$(realpath -m "${2:-$root/build-asan}")
seeds=${HELIXOR_SOAK_SEEDS:-1-4}
events=${HELIXOR_SOAK_EVENTS:-25000}
runs=${HELIXOR_SOAK_RUNS:-1000}
memoryEvents=$((runs * 3000)) # a run takes some 1,700 events
limit=${HELIXOR_SOAK_LIMIT:-600000}
jobs=${JOBS:-$(nproc)}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

export QT_QPA_PLATFORM="offscreen:configfile=$root/tests/screen.json"
export QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0 QT_QPA_PLATFORMTHEME=
export HELIXOR_PUPIL_AGAIN=1 HELIXOR_PUPIL_SEEDS="$seeds"

# A walk is one QtTest function in the pupil's process and in the one that waits for it, and
# QtTest ends any function after five minutes, about 100,000 events: each walk is given the
# time the test gives its runs (a tenth of a second an event, four minutes at least) and five
# minutes more, so that a slow machine or build never cuts a walk short. A hang is still
# caught: the pupil's own watchdog ends a run whose event has not returned for 30 s.
pupil() { # name, build dir, events per seed, limit of address space (KiB, 0: none)
  local start=$SECONDS status=0 seconds=$(($3 / 10 > 240 ? $3 / 10 : 240))
  ( [ "$4" = 0 ] || ulimit -v "$4"
    QTEST_FUNCTION_TIMEOUT=$(((seconds + 300) * 1000)) HELIXOR_PUPIL_EVENTS=$3 \
      exec "$2/tests/tst_randompupil" ) >"$logs/$1.log" 2>&1 || status=$?
  echo $((SECONDS - start)) >"$logs/$1.seconds"
  if [ $status -ne 0 ] || grep -qE '^FAIL|ERROR: (Address|Leak)Sanitizer|runtime error:' "$logs/$1.log"; then
    echo "soak: the $1 walk failed:"; grep -vE '^(PASS|QDEBUG|QINFO|soak:)' "$logs/$1.log" | tail -60
    return 1
  fi
}

echo "soak: building the sanitizer tree in $asan"
cmake -S "$root" -B "$asan" -DHELIXOR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$asan" -j "$jobs" --target tst_randompupil >/dev/null
cmake --build "$build" -j "$jobs" --target tst_randompupil >/dev/null

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:exitcode=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=1"
export LSAN_OPTIONS="suppressions=$root/tools/leakcheck/lsan.supp:print_suppressions=0"
export QTEST_DISABLE_STACK_DUMP=1
echo "soak: seeds $seeds, $events events each, under the sanitizers"
pupil sanitizers "$asan" "$events" 0
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS
echo "soak: the same seeds in the ordinary build, $runs runs each, for the memory, under ulimit -v $limit"
HELIXOR_PUPIL_RUNS=$runs pupil memory "$build" "$memoryEvents" "$limit"

# The figures (tools/soak/memory.awk): per seed, run by run, the memory between two runs of
# the program, resident and held by the heap, and the run from which the held memory levels off.
awk -f "$root/tools/soak/memory.awk" "$logs/memory.log" || { echo "soak: the held memory still rises"; exit 1; }
played=$(awk '/^soak: seed [0-9]+ played/ { n += $5; runs += $8 } END { printf "%d events in %d runs of the program", n, runs }' "$logs/sanitizers.log")
echo "soak: under the sanitizers: $played, no report, $(cat "$logs/sanitizers.seconds") s; the memory walks: $(cat "$logs/memory.seconds") s"
