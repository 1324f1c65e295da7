#!/usr/bin/env bash
# soak.sh [BUILD_DIR] [SANITIZER_BUILD_DIR]: the restless pupil (tests/tst_randompupil) on
# long walks, each seed one process that starts the program again each time it ends:
#  - in the sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer, the leak
#    sanitizer at exit), 100,000 events over four seeds: any report, broken rule, crash or
#    hang fails the soak;
#  - in the ordinary build, for the memory, the same seeds four times as long: each time the
#    program starts again the process's resident memory is read (and fifty times along the
#    walk, for the peak); over the last quarter of the runs its mean must stay within 5 % of
#    its mean over the third quarter. The caches of pictures, drawings and karyotypes fill
#    over the first tens of thousands of events, up to their bounds; a leak grows on and on.
# HELIXOR_SOAK_SEEDS=1-4, HELIXOR_SOAK_EVENTS=25000 and HELIXOR_SOAK_MEMORY_EVENTS=100000
# (per seed) change the amounts.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-$root/build}")
asan=$(realpath -m "${2:-$root/build-asan}")
seeds=${HELIXOR_SOAK_SEEDS:-1-4}
events=${HELIXOR_SOAK_EVENTS:-25000}
memoryEvents=${HELIXOR_SOAK_MEMORY_EVENTS:-100000}
jobs=${JOBS:-$(nproc)}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

export QT_QPA_PLATFORM="offscreen:configfile=$root/tests/screen.json"
export QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0 QT_QPA_PLATFORMTHEME=
export HELIXOR_PUPIL_AGAIN=1 HELIXOR_PUPIL_SEEDS="$seeds" HELIXOR_PUPIL_EVENTS="$events"

pupil() { # name, build dir
  local start=$SECONDS status=0
  "$2/tests/tst_randompupil" >"$logs/$1.log" 2>&1 || status=$?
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
pupil sanitizers "$asan"
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS
echo "soak: the same seeds in the ordinary build, $memoryEvents events each, for the memory"
HELIXOR_PUPIL_EVENTS=$memoryEvents pupil memory "$build"

# The figures: per seed, the resident memory each time the program starts again (no window
# open then, so alike from run to run): its mean over the last quarter of the runs against
# its mean over the third quarter. Freed memory stays with the process, so the memory climbs
# by steps to the highest the walk has needed, then holds; a leak climbs at every run.
awk '
  /^soak: seed [0-9]+ restart/ { seed = $3; n[seed]++; rss[seed, n[seed]] = $9 }
  /^soak: seed [0-9]+ event/ { if ($11 > peak) peak = $11 }
  /^soak: seed [0-9]+ played/ { played += $5; runs += $8; seeds++ }
  END {
    worst = -100; which = "-"
    for (s in n) {
      q3 = q4 = c3 = c4 = 0
      for (i = 1; i <= n[s]; i++) {
        if (i > n[s] / 2 && i <= n[s] * 3 / 4) { q3 += rss[s, i]; c3++ }
        else if (i > n[s] * 3 / 4) { q4 += rss[s, i]; c4++ }
      }
      if (c3 && c4) { g = (q4 / c4 - q3 / c3) * 100.0 / (q3 / c3); if (g > worst) { worst = g; which = s } }
    }
    printf "soak: %d events over %d seeds (%d runs of the program); peak resident memory %.1f MiB; ", played, seeds, runs, peak / 1024
    printf "memory between runs, last quarter of the runs against the third, at most %+.1f %% (seed %s)\n", worst, which
    exit worst > 5 || seeds == 0 ? 1 : 0
  }' "$logs/memory.log" || { echo "soak: memory is not flat"; grep '^soak:' "$logs/memory.log"; exit 1; }
played=$(awk '/^soak: seed [0-9]+ played/ { n += $5; runs += $8 } END { printf "%d events in %d runs of the program", n, runs }' "$logs/sanitizers.log")
echo "soak: under the sanitizers: $played, no report, $(cat "$logs/sanitizers.seconds") s; the memory walks: $(cat "$logs/memory.seconds") s"
