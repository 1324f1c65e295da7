#!/bin/bash
# run.sh ATSPIWINDOW: runs atspi.py against the program's windows on a virtual display of its
# own, with a private session bus and AT-SPI bus, as a desktop with a screen reader has them.
# Ends with 77 (skipped) where Xvfb, D-Bus, AT-SPI or pyatspi is missing. Everything it starts
# it ends, by process id.
set -u
here=$(cd "$(dirname "$0")" && pwd)
window=$1
launcher=/usr/libexec/at-spi-bus-launcher
for need in Xvfb dbus-daemon; do command -v $need >/dev/null || { echo "skipped: no $need"; exit 77; }; done
[ -x $launcher ] || { echo "skipped: no $launcher"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: no python3-pyatspi"; exit 77; }

work=$(mktemp -d); pids=()
cleanup() { for ((i=${#pids[@]}-1; i>=0; i--)); do kill "${pids[$i]}" 2>/dev/null; done; rm -rf "$work"; }
trap cleanup EXIT
export HOME=$work XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/.config
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME SESSION_MANAGER
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for i in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus" 4>"$work/buspid"
pids+=($(cat "$work/buspid"))
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")
$launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
sleep 1
# The bus launcher's own children (the AT-SPI bus and registry) carry this session's bus address.
for p in $(ls /proc | grep -E '^[0-9]+$'); do
  if { tr '\0' '\n' < /proc/$p/environ; } 2>/dev/null | grep -qx "DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS"; then
    [[ " ${pids[*]} " == *" $p "* ]] || [ "$p" = $$ ] || pids+=($p)
  fi
done
/usr/bin/python3 "$here/atspi.py" "$window"
