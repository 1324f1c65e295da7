#!/usr/bin/env bash
# run.sh [BUILD_DIR]: builds the benchmarks and prints their tables. Without a display, it
# runs on a virtual X display of each size in HELIXOR_BENCH_SCREENS in turn (default: the
# 1024 × 768 classroom screen the windows are designed for, then a 1920 × 1080 one, where every
# window zooms itself to the screen); with a display, on that display alone.
#
# Without a session bus, the first Qt program to touch accessibility would start one of its
# own (D-Bus autolaunch through the X display) in the middle of a measure, and every later
# program would then talk to it: the benchmark is given a session bus of its own instead, as
# a desktop session has one (HELIXOR_BENCH_DBUS=0 runs it with none at all).
#
# A screen that changes size: Xvfb's RandR offers its starting size alone, so on a virtual
# display of another size than HELIXOR_BENCH_RESCREEN_TO (default 1024x768) the screen-change
# rows run on a nested display of the same size, Xephyr, whose size `xrandr -s` changes; it is
# started for those rows alone, so that it is not there while the rest is measured. On a
# display of your own, set HELIXOR_BENCH_RESIZE to the command that changes its size (%w and %h:
# the new width and height, e.g. 'xrandr -s %wx%h'; it changes your screen), and, to run those
# rows elsewhere, HELIXOR_BENCH_RESCREEN_VIA to a command they run through (e.g. 'env DISPLAY=:5').
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
self=$(realpath "$0")

# run.sh --nested SCREEN COMMAND...: runs the command on a display of that size nested in this
# one, which `xrandr -s` can change to another size and back.
if [ "${1:-}" = --nested ]; then
  screen=$2
  shift 2
  tmp=$(mktemp -d)
  # -noreset: when its last client left, Xephyr would start afresh with its current size as its
  # only large mode, and the screen could not be given its first size back.
  Xephyr -displayfd 5 -resizeable -noreset -screen "$screen" -nolisten tcp 5>"$tmp/display" >"$tmp/log" 2>&1 &
  nested=$!
  trap 'kill "$nested" 2>/dev/null; wait "$nested" 2>/dev/null; rm -rf "$tmp"' EXIT
  for _ in $(seq 100); do
    [ -s "$tmp/display" ] && break
    sleep 0.1
  done
  if [ ! -s "$tmp/display" ]; then
    echo "run.sh: the nested display did not start" >&2
    cat "$tmp/log" >&2
    exit 1
  fi
  DISPLAY=":$(head -n1 "$tmp/display")" "$@"
  exit
fi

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
nested=
command -v Xephyr >/dev/null && command -v xrandr >/dev/null && nested=yes
for screen in ${HELIXOR_BENCH_SCREENS:-1024x768 1920x1080}; do
  if [ -n "$nested" ] && [ "$screen" != "${HELIXOR_BENCH_RESCREEN_TO:-1024x768}" ]; then
    export HELIXOR_BENCH_RESIZE='xrandr -s %wx%h' HELIXOR_BENCH_RESCREEN_VIA="$self --nested $screen"
  else
    unset HELIXOR_BENCH_RESIZE HELIXOR_BENCH_RESCREEN_VIA
  fi
  xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp" "${bench[@]}"
done
