#!/usr/bin/env bash
# run.sh [BUILD_DIR]: builds the benchmarks and prints their table. Without a display, it
# runs on a virtual X display of 1024 × 768, the classroom screen.
#
# Without a session bus, the first Qt program to touch accessibility would start one of its
# own (D-Bus autolaunch through the X display) in the middle of a measure, and every later
# program would then talk to it: the benchmark is given a session bus of its own instead, as
# a desktop session has one (HELIXOR_BENCH_DBUS=0 runs it with none at all).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-$root/build}")
cmake --build "$build" -j "$(nproc)" --target bench bench_startup_app bench_startup_bare >/dev/null
unset SESSION_MANAGER
bench=("$build/tools/bench/bench")
if [ "${HELIXOR_BENCH_DBUS:-1}" = 0 ]; then
  export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
elif [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  bench=(dbus-run-session -- "${bench[@]}")
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "${bench[@]}"
fi
exec "${bench[@]}"
