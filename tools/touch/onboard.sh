#!/usr/bin/env bash
# tools/touch/onboard.sh [BUILD]: by hand, never in CI. A pupil at a touch screen types with
# Debian's on-screen keyboard, onboard, as it comes (its own settings, kept above the other
# windows): on a virtual display of 1024 x 798 with openbox and a 30-pixel tint2 taskbar (a
# work area of 1024 x 768, where the windows are at zoom 1), the program is walked to the menu,
# and exercises 3 and 4 are answered by clicks on onboard's keys, the keyboard first moved off
# the fields by its handle as the pupil would. Each exercise, so typed, must be right (its green
# tick shows): were onboard behind the exercise, its keys' clicks would land on the exercise and
# type nothing. Exit 0 when both are; screenshots are kept in the work folder it names. Needs
# the touch group of scripts/install-deps.sh.
set -euo pipefail

build=$(realpath "${1:-build}")
app=$build/app/helixor3
snapshot=$build/tools/snapshot

if [ "${ONBOARD_INSIDE:-}" != 1 ]; then
  for tool in Xvfb openbox tint2 onboard xdotool xwininfo import convert dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "onboard.sh: $tool is missing (install-deps.sh touch)" >&2; exit 2; }
  done
  work=$(mktemp -d /tmp/helixor3-onboard.XXXXXX)
  n=140
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1024x798x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true' EXIT
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  # A home of its own: onboard's settings as they come, none of the developer's.
  set +e
  env DISPLAY=":$n" HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" \
      XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" ONBOARD_INSIDE=1 WORK="$work" \
      dbus-run-session -- bash "$0" "$build"
  status=$?
  set -e
  echo "onboard.sh: screenshots and logs in $work"
  exit $status
fi

mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
openbox >"$WORK/openbox.log" 2>&1 & pids+=($!)
sleep 1
tint2 >"$WORK/tint2.log" 2>&1 & pids+=($!)
onboard >"$WORK/onboard.log" 2>&1 & pids+=($!)
sleep 3
QT_QPA_PLATFORMTHEME= "$app" >"$WORK/helixor3.log" 2>&1 & pids+=($!)
sleep 3

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
shot() { import -window root "$WORK/$1.png"; }

# The centre of a control, from the window's design (the full windows lie at 0,0, at zoom 1).
centre() {
  "$snapshot" --geometry "$1" 2>/dev/null | awk -v c="$2" '$1 == c { print $2 + int($4 / 2), $3 + int($5 / 2) }'
}
tapAt() { xdotool mousemove "$1" "$2" click 1; sleep 0.3; }
tapOn() { tapAt $(centre "$1" "$2"); }

windowAt() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
  / Width:/ { w = $2 } / Height:/ { h = $2 } END { print x, y, w, h }'; }
# The keyboard, not its icon in the taskbar's tray.
onboardWindow=
for w in $(xdotool search --onlyvisible --name '^Onboard$'); do
  read -r _ _ width _ < <(windowAt "$w")
  [ "$width" -gt 100 ] && onboardWindow=$w
done
[ -n "$onboardWindow" ] || { fail "onboard's keyboard did not show"; exit 1; }
onboardAt() { windowAt "$onboardWindow"; }
read -r ox oy ow oh < <(onboardAt)
[ "$ow x $oh" = "700 x 205" ] || { fail "onboard is ${ow}x$oh, not the 700x205 layout whose keys are known"; exit 1; }

# The keys of onboard's compact layout, from the keyboard's top left corner.
declare -A key=(
  [q]="94 63" [w]="135 63" [e]="177 63" [r]="220 63" [t]="262 63" [y]="304 63" [u]="346 63" [i]="388 63"
  [o]="430 63" [p]="472 63" [a]="103 102" [s]="145 102" [d]="187 102" [f]="230 102" [g]="271 102"
  [h]="313 102" [j]="355 102" [k]="398 102" [l]="440 102" [z]="130 141" [x]="171 141" [c]="214 141"
  [v]="256 141" [b]="298 141" [n]="340 141" [m]="382 141")
typeOnOnboard() {
  local word=$1 i kx ky
  for ((i = 0; i < ${#word}; i++)); do
    read -r kx ky <<<"${key[${word:i:1}]}"
    xdotool mousemove $((ox + kx)) $((oy + ky)) click 1
    sleep 0.15
  done
}
# The green tick of a right answer.
tickShown() {
  shot "$1"
  local green
  green=$(convert "$WORK/$1.png" -crop 30x27+8+240 +repage -fx 'g > 0.5 && r < 0.5 && b < 0.5' \
      -format '%[fx:mean]' info:)
  awk -v g="$green" 'BEGIN { exit !(g > 0.05) }' || fail "$1: no green tick after Validation"
}

# The start-up chain: the title picture, "J'ai lu" (Alt+L), a surname, "Suite" (Alt+S).
tapAt 512 384
sleep 1.5
xdotool key alt+l
sleep 1.5
xdotool type Martin
xdotool key alt+s
sleep 2
shot menu

# The pupil moves the keyboard down, off the fields, by its handle.
xdotool mousemove $((ox + 679)) $((oy + 63)) mousedown 1
for y in 150 250 350 450 550 590; do xdotool mousemove $((ox + 679)) $y; sleep 0.1; done
xdotool mouseup 1
sleep 1
read -r ox oy ow oh < <(onboardAt)

tapOn frmAccueil chkExo3
sleep 2
words=(noyau chromosome cytoplasme membrane)
for f in 1 2 3 4; do
  tapOn Exercice3 "Text$f"
  typeOnOnboard "${words[f - 1]}"
done
tapOn Exercice3 imgValidation
sleep 1
tickShown exercice3
tapOn Exercice3 imgContinuer
sleep 1.5

tapOn frmAccueil chkExo4
sleep 2
tapOn Exercice4 txt1
typeOnOnboard chromatide
tapOn Exercice4 txt2
typeOnOnboard centromere
tapOn Exercice4 imgValidation
sleep 1
tickShown exercice4

if [ $failures -eq 0 ]; then
  echo "onboard.sh: onboard stayed in front and typed exercises 3 and 4 right"
else
  echo "onboard.sh: $failures failures"
fi
[ $failures -eq 0 ]
