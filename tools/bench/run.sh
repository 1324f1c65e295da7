#!/usr/bin/env bash
# run.sh [BUILD_DIR]: builds the benchmarks and prints their tables. Without a display, it
# runs on a virtual X display of each size in HELIXOR_BENCH_SCREENS in turn (default: the
# 1024 × 768 classroom screen the windows are designed for, then a 1920 × 1080 one, where the
# program is magnified); with a display, on that display alone.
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
if [ -n "${DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
  exec "${bench[@]}"
fi
for screen in ${HELIXOR_BENCH_SCREENS:-1024x768 1920x1080}; do
  xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp" "${bench[@]}"
done
