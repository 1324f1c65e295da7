# Sourced by the scripts that drive the real helixor3 on an X display with xdotool
# (check-io.sh, ../soak/limits.sh): where its controls lie, clicks on them, its windows on
# screen. The script gives $build (the build tree), $screen (WIDTHxHEIGHT, the display's) and
# a fail function.

# The window of that title (an extended regular expression), once it is on screen.
await() { timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }

snap() { QT_QPA_PLATFORM= "$build/tools/snapshot" --screen "$screen" "$@"; }   # on an offscreen screen of the display's size
windows=$(snap --list 2>/dev/null)
# The place of a control: "x y width height" in its window, in the screen's pixels (so
# zoomed with the window, a full-screen window's design origin in it), from the snapshot tool;
# "$window/$window", the window's own on the screen.
declare -A places
for window in frmPresentation frmInfo1 frmId frmAccueil frmBilan $(grep -E '^Exercice[0-9]+$' <<<"$windows"); do
  while read -r name x y width height shown; do
    places["$window/$name"]="$x $y $width $height"
  done < <(snap --geometry "$window" 2>/dev/null)
done

# Clicks the middle of a control of a window (given its X window id, or none for a window
# over the whole screen; a check box's place is its box); with TEXT_AREA set, its left
# quarter, where a list one types in has its text and not its arrow.
clickOn() { # window-name control [x-window] [pause]
  local place=${places["$1/$2"]:-}
  [ -n "$place" ] || fail "no control $2 in $1"
  read -r x y width height <<<"$place"
  local part=2; [ -z "${TEXT_AREA:-}" ] || part=4
  local at=$((x + width / part))
  if [ -n "${3:-}" ]; then xdotool mousemove --window "$3" "$at" $((y + height / 2)) click 1
  else xdotool mousemove "$at" $((y + height / 2)) click 1; fi
  sleep "${4:-0.3}"
}

# The program's windows on screen, by X id; with no window manager, the focus says little.
shown() { { xdotool search --onlyvisible --class helixor3 2>/dev/null || true; } | sort; }
# Waits until the only window on screen is the one given (the menu); true if so.
onlyWindow() { for _ in $(seq 1 100); do [ "$(shown)" = "$1" ] && return 0; sleep 0.1; done; return 1; }
# Waits for a window other than the given one and prints its id.
awaitOther() { for _ in $(seq 1 100); do a=$(shown | grep -vx "$1" | head -1); [ -n "$a" ] && { echo "$a"; return 0; }; sleep 0.1; done; return 1; }
