#!/bin/bash
# run.sh ATSPIWINDOW: runs atspi.py against the program's windows on virtual displays of its
# own, each with a private session bus and AT-SPI bus, as a desktop with a screen reader has them:
# what a reader reads on a 1024 x 768 display, then where the controls are on a 1920 x 1080 one.
# Ends with 77 (skipped) where Xvfb, D-Bus, AT-SPI or pyatspi is missing. Everything it starts
# it ends, by process id.
set -u
here=$(cd "$(dirname "$0")" && pwd)
window=$1
launcher=/usr/libexec/at-spi-bus-launcher
for need in Xvfb dbus-daemon dbus-send; do command -v $need >/dev/null || { echo "skipped: no $need"; exit 77; }; done
[ -x $launcher ] || { echo "skipped: no $launcher"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: no python3-pyatspi"; exit 77; }

pids=() work=
stop() {
  for ((i=${#pids[@]}-1; i>=0; i--)); do kill "${pids[$i]}" 2>/dev/null; done
  pids=()
  [ -n "$work" ] && rm -rf "$work"
  work=
}
trap stop EXIT
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME SESSION_MANAGER

# wait_until SECONDS COMMAND...: true once COMMAND succeeds, false if it has not by then.
wait_until() {
  local end=$((SECONDS + $1)); shift
  until "$@"; do [ $SECONDS -lt $end ] || return 1; sleep 0.1; done
}
a11y_bus_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"
}

# session SIZE ARGUMENT...: atspi.py ARGUMENT... on a display of SIZE pixels and its own buses.
session() {
  work=$(mktemp -d)
  export HOME=$work XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/.config
  # -noreset: the display keeps its resources (Xft.dpi, the AT-SPI bus) between the windows.
  Xvfb -displayfd 3 -screen 0 "$1x24" -noreset -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  shift
  wait_until 10 test -s "$work/display" || { echo "FAIL: no display"; return 1; }
  export DISPLAY=:$(cat "$work/display")
  dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus" 4>"$work/buspid"
  pids+=($(cat "$work/buspid"))
  export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")
  $launcher --launch-immediately >"$work/atspi.log" 2>&1 &
  pids+=($!)
  wait_until 30 a11y_bus_up || { echo "FAIL: no AT-SPI bus"; return 1; }
  # The bus launcher's own children (the AT-SPI bus and registry) carry this session's bus address.
  for p in $(ls /proc | grep -E '^[0-9]+$'); do
    if { tr '\0' '\n' < /proc/$p/environ; } 2>/dev/null | grep -qx "DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS"; then
      [[ " ${pids[*]} " == *" $p "* ]] || [ "$p" = $$ ] || pids+=($p)
    fi
  done
  /usr/bin/python3 "$here/atspi.py" "$window" "$@"
}

session 1024x768; reading=$?
stop
session 1920x1080 places; places=$?
stop
[ $reading -eq 0 ] && [ $places -eq 0 ]
