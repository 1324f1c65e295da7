#!/usr/bin/env bash
# run.sh [BUILD_DIR]: builds the benchmarks and prints their table. Without a display, it
# runs on a virtual X display of 1024 × 768, the classroom screen.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-$root/build}")
cmake --build "$build" -j "$(nproc)" --target bench bench_startup_app bench_startup_bare >/dev/null
unset SESSION_MANAGER
if [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$build/tools/bench/bench"
fi
exec "$build/tools/bench/bench"
