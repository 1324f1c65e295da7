#!/usr/bin/env bash
# check-io.sh [BUILD_DIR]: the program keeps everything in memory. Seen from outside, under
# strace, the real helixor3 and runtimecheck binaries open no file for writing and connect
# to nothing but the display (and the print system, which this run does not reach).
#
# helixor3 runs on a virtual X display and is driven with xdotool through a whole run: the
# start-up chain, every exercise that has a window opened, abandoned, opened again and
# answered, right or wrong as the table below says, then validated (a wrong one now and then
# corrected) and continued; the menu's Quitter, then the report, checked from outside: its
# screenshot must match the snapshot tool's rendering of the report for the same results.
# Every window, as first shown, must lie where the snapshot tool puts it on a screen of the
# same size and look as it renders it: the controls are clicked where that tool places them.
# Then the report's Quitter, after which the program must end by itself; then the same run by
# keys alone, as a pupil who cannot use a mouse makes it (HELIXOR_CHECK_IO_KEYS=0 leaves it
# out). runtimecheck shows its box and is closed with Enter. Needs: strace, xvfb-run, xdotool,
# ImageMagick.
#
# HELIXOR_CHECK_IO_SHOTS=DIR keeps screenshots of every exercise answered and validated.
# HELIXOR_CHECK_IO_EXPECT=RWR-… replaces the results the report is compared with (one letter
# per exercise): with one letter changed the check must fail, which checks the check.
set -euo pipefail

build=$(realpath "${1:-build}")
# The whole run on the classroom's 1024 × 768 display, then on a 1920 × 1080 one, where the
# design is zoomed 1.40625 and centred between bands of background, then on a 1024 × 600 one,
# where it is fitted at 0.78125 (HELIXOR_CHECK_IO_SCREENS="WxH …" for others).
if [ -z "${HELIXOR_CHECK_IO_DISPLAY:-}" ]; then
  for screen in ${HELIXOR_CHECK_IO_SCREENS:-1024x768 1920x1080 1024x600}; do
    echo "check-io: on a $screen display"
    started=$SECONDS
    # In a session bus of its own, as on a desktop: without one, a machine with dbus-x11 would
    # start a bus for the program's first D-Bus call, which outlives the program.
    HELIXOR_CHECK_IO_DISPLAY=$screen dbus-run-session -- \
      xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp" bash "$0" "$build" || exit 1
    echo "check-io: $screen passed in $((SECONDS - started)) s"
  done
  exit 0
fi
screen=$HELIXOR_CHECK_IO_DISPLAY
[ -z "${HELIXOR_CHECK_IO_SHOTS:-}" ] || HELIXOR_CHECK_IO_SHOTS+="/$screen"   # the shots of each display apart

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
traced="open,openat,openat2,creat,truncate,mkdir,mkdirat,unlink,unlinkat,rename,renameat,renameat2,link,linkat,symlink,symlinkat,socket,connect,bind,listen,sendto"
unset SESSION_MANAGER   # no session manager to register with on the virtual display
export QT_QPA_PLATFORM=xcb

# A failure keeps what the screen showed then, for whoever reads it.
fail() {
  echo "check-io: $*" >&2
  local keep=${HELIXOR_CHECK_IO_KEEP:-/tmp/check-io-report}
  mkdir -p "$keep" && import -window root "$keep/screen-at-failure.png" 2>/dev/null \
    && echo "check-io: the screen then: $keep/screen-at-failure.png" >&2
  exit 1
}


# ---- helixor3: a whole run --------------------------------------------------------------
# How to answer each exercise, one row each: number | right answer | wrong answer. A answer is
# steps separated by ';', on controls named as in the window (their places come from
# `snapshot --geometry`):
#   NAME=TEXT   click the control and type the text (a field, or a list one may type in)
#   NAME+K      click a list one may type in and step down to its item K (counting from 0)
#   NAME#K      click a list that opens on a click, close it, and step down to its item K
#   @NAME       click the control (a picture, a check box, a button)
#   FROM>TO     drag the control FROM with the left button and let go over the middle of TO
# Typed text is best kept to unaccented letters: on the virtual display xdotool may lose an
# accented one. An item with an accent is reached by stepping down to it.
# An exercise that has a window but no row is opened and abandoned, so counts as not done.
answers=(
  "1|cb1+0;cb2+1;cb3+1|cb1+0;cb2+0;cb3+1"
  "2|cb1#0;cb2#1;cb3#4;cb4#1;cb5#0;cb6#1;cb8#2;cb9#1|cb1#0;cb2#1;cb3#4;cb4#1;cb5#0;cb6#1;cb8#2;cb9#0"
  "3|Text1=noyau;Text2=chromosome;Text3=cytoplasme;Text4=membrane|Text1=noyau;Text2=chromosomes;Text3=cytoplasme;Text4=membrane"
  "4|txt1=chromatide;txt2=centromere|txt1=chromatides;txt2=centromere"
  "5|cb1=d'un homme;cb2=d'une femme;cb3=46 chromosomes;cb4=22;cb5=XY;cb6=22;cb7=XX|cb1=d'un homme;cb2=d'une femme;cb3=46 chromosomes;cb4=23;cb5=XY;cb6=22;cb7=XX"
  "6|cb1=caryotype;cb2+0;cb3=21;cb4=3;cb5=21;cb6=2|cb1=caryotype;cb2+1;cb3=21;cb4=3;cb5=21;cb6=2"
  "7|@img1|@img2"
  "8|@chk6C1;@chk7C1;@chk8C1;@chk10C1;@chk6C2;@chk7C2;@chk8C2;@chk10C2|@chk6C1;@chk7C1;@chk8C1;@chk10C1"
  "9|cb1+0;cb2+3;cb3+1;cb4+2;cb5+0;cb6+3;cb7+2;cb8+1;cb9+1;cb10+0;cb11+1|cb1+0;cb2+3;cb3+1;cb4+2;cb5+0;cb6+3;cb7+2;cb8+1;cb9+1;cb10+0;cb11+0"
  "10|@cmd1;@cmd2;@cmd2;@cmd2;@cmd3;@cmd3;@cmd4;@cmd4;@cmd4;@cmd4;cb1+0;cb2+1;cb3+2;cb4+3|@cmd1;@cmd2;@cmd2;@cmd2;@cmd3;@cmd3;@cmd4;@cmd4;@cmd4;cb1+0;cb2+1;cb3+2;cb4+3"
  # The family trees of 11 to 14: alleles A 0, B 1, O 2, ? 3; groups A 0, B 1, AB 2, O 3, ? 4.
  "11|cbPAl1#2;cbPAl2#2;cbMAl1#2;cbMAl2#2;cbGAl1#2;cbGAl2#2;cbF1Al1#2;cbF1Al2#2;CbF2Al1#2;cbF2Al2#2;cbGgroupe#3;cbF1groupe#3;cbF2groupe#3|cbPAl1#2;cbPAl2#2;cbMAl1#2;cbMAl2#2;cbGAl1#2;cbGAl2#2;cbF1Al1#2;cbF1Al2#2;CbF2Al1#2;cbF2Al2#2;cbGgroupe#3;cbF1groupe#3;cbF2groupe#4"
  "12|cbPAl1#2;cbPAl2#0;cbMAl1#1;cbMAl2#2;cbGAl1#2;cbGAl2#2;cbF1Al1#0;cbF1Al2#2;CbF2Al1#3;cbF2Al2#3;cbF2groupe#4|cbPAl1#2;cbPAl2#0;cbMAl1#1;cbMAl2#2;cbGAl1#2;cbGAl2#2;cbF1Al1#0;cbF1Al2#2;CbF2Al1#3;cbF2Al2#3;cbF2groupe#2"
  "13|cbPAl1#0;cbPAl2#2;cbMAl1#1;cbMAl2#0;cbGAl1#3;cbGAl2#0;cbF1Al1#2;cbF1Al2#1;CbF2Al1#0;cbF2Al2#1|cbPAl1#0;cbPAl2#2;cbMAl1#1;cbMAl2#0;cbGAl1#0;cbGAl2#0;cbF1Al1#2;cbF1Al2#1;CbF2Al1#0;cbF2Al2#1"
  "14|cbPAl1#1;cbPAl2#0;cbMAl1#2;cbMAl2#2;cbGAl1#0;cbGAl2#2;cbF1Al1#2;cbF1Al2#1;CbF2Al1#3;cbF2Al2#2;cbF2groupe#4|cbPAl1#1;cbPAl2#0;cbMAl1#2;cbMAl2#2;cbGAl1#0;cbGAl2#2;cbF1Al1#2;cbF1Al2#1;CbF2Al1#3;cbF2Al2#2;cbF2groupe#0"
  "15|Combo1=A;Combo2=B|Combo1=A;Combo2=A"
  "16|Combo1+0;Combo2+22;Combo3+2;Combo4+1;Combo5+22;Combo6+0|Combo1+0;Combo2+22;Combo3+2;Combo4+1;Combo5+22;Combo6+1"
  "17|imgCaryo(3)>imgCellule(3);imgCaryo(2)>imgCellule(2);imgCaryo(1)>imgCellule(1);cb1=masculin|imgCaryo(3)>imgCellule(3);imgCaryo(1)>imgCellule(2);imgCaryo(2)>imgCellule(1);cb1=masculin"
  "18|Image1(2)>img(1);Image1(4)>img(2)|Image1(1)>img(1);Image1(2)>img(2)"
  "19|couleur(0)>perso(0);couleur(4)>perso(1);couleur(1)>perso(2);couleur(4)>perso(3);couleur(2)>perso(4);couleur(2)>perso(5);couleur(1)>perso(6);couleur(4)>perso(7);couleur(1)>perso(8);couleur(0)>perso(9);couleur(4)>perso(10);couleur(1)>perso(11)|couleur(0)>perso(0);couleur(4)>perso(1);couleur(1)>perso(2);couleur(4)>perso(3);couleur(2)>perso(4);couleur(2)>perso(5);couleur(1)>perso(6);couleur(4)>perso(7);couleur(1)>perso(8);couleur(0)>perso(9);couleur(4)>perso(10);couleur(0)>perso(11)"
  "20|cbOvule1+0;cbOvule2+1;cbSperm1+0;cbSperm2+1;@Check4|cbOvule1+0;cbOvule2+1;cbSperm1+0;cbSperm2+1;@Check1;@Check4"
)
# Which exercises are answered right: the odd ones; a wrong one is corrected every other time.
answeredRight() { [ $(( $1 % 2 )) -eq 1 ]; }

source "$(dirname "${BASH_SOURCE[0]}")/drive.sh"
# The window in front with the focus, as a window manager would give it (and as the snapshot
# tool shows windows: a focused button framed, a focused field's cursor), then how many pixels
# of it differ from an image of the snapshot tool, but for the controls given: what changes by
# itself (a label a timer shows, a field's blinking cursor), blacked out in both. Antialiasing
# may differ by a shade between the two platforms; a control or a text drawn elsewhere, or the
# design at another origin or zoom, differs by hundreds of pixels. It waits a few seconds for
# the window to be drawn so, and prints the count last seen.
# MASK_MARGIN=N blacks out N pixels more around each control (the keyboard's focus mark).
differsBy() { # window-name x-window expected.png [control…]
  local window=$1 id=$2 expected=$3; shift 3
  local masks=() control x y width height differing="" m=${MASK_MARGIN:-0}
  for control; do
    read -r x y width height <<<"${places["$window/$control"]:?no control $control in $window}"
    masks+=(-draw "rectangle $((x - m)),$((y - m)) $((x + width - 1 + m)),$((y + height - 1 + m))")
  done
  xdotool windowfocus --sync "$id" 2>/dev/null || true
  [ ${#masks[@]} -eq 0 ] || convert "$expected" -fill black "${masks[@]}" "$expected"
  for _ in $(seq 1 10); do
    import -window "$id" "$logs/$window-shown.png"
    [ ${#masks[@]} -eq 0 ] || convert "$logs/$window-shown.png" -fill black "${masks[@]}" "$logs/$window-shown.png"
    differing=$(compare -metric AE -fuzz 25% "$logs/$window-shown.png" "$expected" "$logs/$window-diff.png" 2>&1 >/dev/null || true)
    [[ "$differing" =~ ^[0-9]+$ ]] && [ "$differing" -le 20 ] && break
    sleep 0.5
  done
  echo "$differing"
}
# Keeps the images of a window that differs, for whoever reads the failure; prints where.
keepImages() { # window-name
  local keep=${HELIXOR_CHECK_IO_KEEP:-/tmp/check-io-report}
  mkdir -p "$keep" && cp "$logs/$1"-*.png "$keep/" && echo "$keep"
}
# The window at the same place of the screen as the snapshot tool puts it: an ordinary window
# centred on the screen, a full-screen one over it.
placedAsSnapshot() { # window-name x-window
  local place=${places["$1/$1"]:-} WINDOW X Y WIDTH HEIGHT SCREEN
  [ -n "$place" ] || fail "no place for the window $1"
  eval "$(xdotool getwindowgeometry --shell "$2")"
  [ "$X $Y $WIDTH $HEIGHT" = "$place" ] || fail "$1 lies at $X $Y $WIDTH $HEIGHT on the screen, not at $place as the snapshot tool puts it"
}
# The window as the pupil first sees it, against the snapshot tool's rendering of it: drawn the
# same and at the same place, so every control is where its place from the snapshot tool says.
checked=()
asSnapshot() { # window-name x-window [control that changes by itself…]
  local window=$1 id=$2 differing; shift 2
  snap "$window" "$logs/$window-expected.png" >/dev/null 2>&1 || fail "the snapshot tool did not render $window"
  differing=$(differsBy "$window" "$id" "$logs/$window-expected.png" "$@")
  [[ "$differing" =~ ^[0-9]+$ ]] && [ "$differing" -le 20 ] \
    || fail "$window is not drawn as the snapshot tool draws it: ${differing:-no image} pixels differ (images in $(keepImages "$window"))"
  placedAsSnapshot "$window" "$id"
  checked+=("$window")
}
# Drags one control onto another with the left button, in a few moves.
dragOnto() { # window-name from to
  local a=${places["$1/$2"]:-} b=${places["$1/$3"]:-}
  [ -n "$a" ] && [ -n "$b" ] || fail "no control $2 or $3 in $1"
  read -r ax ay aw ah <<<"$a"; read -r bx by bw bh <<<"$b"
  local x1=$((ax + aw / 2)) y1=$((ay + ah / 2)) x2=$((bx + bw / 2)) y2=$((by + bh / 2))
  xdotool mousemove "$x1" "$y1" mousedown 1; sleep 0.1
  for i in 1 2 3 4; do xdotool mousemove $((x1 + (x2 - x1) * i / 4)) $((y1 + (y2 - y1) * i / 4)); sleep 0.05; done
  xdotool mouseup 1; sleep 0.3
}
# Picks in a pick-only list: a click opens its drop-down, Escape closes it, Down moves the value
# (once more than the item's index: the list opens on no item). Each waits for the drop-down to
# come and go, which a slow machine, under strace, can take longer than a fixed pause.
pickBy() { # window-name list index
  local before; before=$(shown)
  clickOn "$1" "$2" "" 0.05
  for _ in $(seq 1 50); do [ "$(shown)" != "$before" ] && break; sleep 0.1; done
  xdotool key Escape
  for _ in $(seq 1 50); do [ "$(shown)" = "$before" ] && break; sleep 0.1; done
  for _ in $(seq 0 "$3"); do xdotool key Down; done; sleep 0.2
}
answer() { # window-name steps
  local step
  IFS=';' read -ra steps <<<"$2"
  for step in "${steps[@]}"; do
    case $step in
      @*) clickOn "$1" "${step#@}" ;;
      *'>'*) dragOnto "$1" "${step%%>*}" "${step#*>}" ;;
      *=*) TEXT_AREA=1 clickOn "$1" "${step%%=*}"; xdotool type --delay 40 "${step#*=}"; sleep 0.2 ;;
      *'#'*) pickBy "$1" "${step%%#*}" "${step#*#}" ;;
      *+*) TEXT_AREA=1 clickOn "$1" "${step%%+*}"
           for _ in $(seq 0 "${step#*+}"); do xdotool key Down; done; sleep 0.2 ;;
      *) fail "unknown step $step" ;;
    esac
  done
}

# In the plainest locale, as a bare classroom machine may have it: the windows' titles must
# reach X11 whole all the same (WM_NAME is in the locale's encoding).
strace -f -qq -o "$logs/helixor3.log" -e trace="$traced" env LANG=C LC_ALL=C "$build/app/helixor3" &
app=$!

w=$(await '^Lumivel3$'); [ -n "$w" ] || fail "frmPresentation did not show"
asSnapshot frmPresentation "$w" lblSuite   # shown by a timer
clickOn frmPresentation Image1 "$w"
w=$(await '^Informations$'); [ -n "$w" ] || fail "frmInfo1 did not show"
asSnapshot frmInfo1 "$w"
clickOn frmInfo1 cmdOK "$w"
w=$(await '^Génétique 3ème$'); [ -n "$w" ] || fail "frmId did not show"
title=$(LC_ALL=C.UTF-8 xprop -id "$w" WM_NAME | sed -n 's/^WM_NAME([A-Z_]*) = "\(.*\)"$/\1/p')
[ "$title" = "Génétique 3ème" ] || fail "frmId's WM_NAME under LANG=C is \"$title\", not \"Génétique 3ème\""
asSnapshot frmId "$w" txtNom   # its blinking cursor
clickOn frmId txtNom "$w"; xdotool type --delay 40 "Durand"
clickOn frmId txtPrenom "$w"; xdotool type --delay 40 "Lea"
clickOn frmId txtClasse "$w"; xdotool type --delay 40 "B"
clickOn frmId Command1 "$w"
menu=$(await '^Génétique 3ème - Unité'); [ -n "$menu" ] || fail "the menu did not show"
onlyWindow "$menu" || fail "the menu is not alone on screen: $(shown | tr '\n' ' ')"
asSnapshot frmAccueil "$menu"

# Every exercise window and the menu lie over the whole screen.
results=""
opened=0 corrected=0
for n in $(seq 1 20); do
  if ! grep -qx "Exercice$n" <<<"$windows"; then results+="-"; continue; fi
  row=""
  for r in "${answers[@]}"; do [ "${r%%|*}" = "$n" ] && row=$r; done
  clickOn frmAccueil "chkExo$n" "" 0.2
  ex=$(awaitOther "$menu") || fail "Exercice$n did not open"
  opened=$((opened + 1))
  asSnapshot "Exercice$n" "$ex"   # the first time only: then the mouse has been in it
  clickOn "Exercice$n" imgAbandon "" 0.2
  onlyWindow "$menu" || fail "Abandon did not lead back to the menu from Exercice$n"
  clickOn frmAccueil "chkExo$n" "" 0.2
  ex=$(awaitOther "$menu") || fail "Exercice$n did not open again"
  if [ -z "$row" ]; then
    echo "check-io: no answers for Exercice$n in the table: abandoned"
    clickOn "Exercice$n" imgAbandon "" 0.2
    results+="-"
  else
    IFS='|' read -r _ right wrong <<<"$row"
    if answeredRight "$n"; then answer "Exercice$n" "$right"; results+="R"
    else answer "Exercice$n" "$wrong"; results+="W"; fi
    # HELIXOR_CHECK_IO_SHOTS=DIR keeps a screenshot of each exercise as answered and as validated.
    [ -z "${HELIXOR_CHECK_IO_SHOTS:-}" ] || { mkdir -p "$HELIXOR_CHECK_IO_SHOTS"; import -window root "$HELIXOR_CHECK_IO_SHOTS/Exercice$n-answered.png"; }
    clickOn "Exercice$n" imgValidation
    [ -z "${HELIXOR_CHECK_IO_SHOTS:-}" ] || import -window root "$HELIXOR_CHECK_IO_SHOTS/Exercice$n-validated.png"
    if ! answeredRight "$n" && [ $(( corrected++ % 2 )) -eq 0 ]; then clickOn "Exercice$n" imgCorrection; fi
    clickOn "Exercice$n" imgContinuer "" 0.2
  fi
  onlyWindow "$menu" || fail "Exercice$n did not lead back to the menu"
done

clickOn frmAccueil cmdQuitter
w=$(await '^Helixor3 - Bilan$'); [ -n "$w" ] || fail "the report did not show"
# The report as the pupil sees it, against the snapshot tool's rendering of the report for
# the results the table asked for: a result, a score or an advice shown otherwise differs by
# hundreds of pixels.
snap --report Durand Lea B "${HELIXOR_CHECK_IO_EXPECT:-$results}" "$logs/frmBilan-expected.png" >/dev/null 2>&1
differing=$(differsBy frmBilan "$w" "$logs/frmBilan-expected.png")
if ! [[ "$differing" =~ ^[0-9]+$ ]] || [ "$differing" -gt 20 ]; then
  keep=$(keepImages frmBilan)
  kill "$app" 2>/dev/null || true
  fail "the report does not show the run's results ${HELIXOR_CHECK_IO_EXPECT:-$results}: $differing pixels differ (images in $keep)"
fi
placedAsSnapshot frmBilan "$w"
checked+=(frmBilan)
echo "check-io: the report shows the run's results $results (exercise by exercise: R right, W wrong, - not done; $differing pixels apart)"
clickOn frmBilan cmdQuitter "$w"
for _ in $(seq 1 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$app" 2>/dev/null; then kill "$app"; fail "helixor3 did not end on the report's Quitter"; fi
wait "$app" || fail "helixor3 ended with an error"
echo "check-io: helixor3 driven through a whole run ($opened exercise windows opened, answered and validated;" \
  "${#checked[@]} windows drawn and placed as the snapshot tool draws and places them)"

# ---- helixor3 by keys alone -------------------------------------------------------------------
# The same run by a pupil who cannot use a mouse: xdotool key presses and typing only. Each
# control is reached with Tab, in the order the snapshot tool lists from where the window's
# keyboard starts (`snapshot --tab-order`); pictures, boxes and buttons are pressed with Space,
# lists stepped with Down, drags taken with Space on the source and dropped with Space on the
# target; exercise 2 is first left with Abandon, and every wrong answer is corrected. The display
# has no window manager: the start-up windows are given the keyboard as one would give it
# (xdotool windowfocus); the menu and the exercises take it themselves. The report must then
# match the snapshot tool's rendering for the results, but for the focus mark around its
# focused control. A key that brings a window up does nothing there pressed again within the
# double-click time: the run waits that long after each window comes. HELIXOR_CHECK_IO_KEYS=0
# leaves this run out.
declare -A tabs
for window in $(grep -E '^Exercice[0-9]+$' <<<"$windows"); do
  tabs[$window]=$(snap --tab-order "$window" 2>/dev/null | tr '\n' ' ')
done
at=0   # where the keyboard is in the window's list
focusOn() { xdotool windowfocus --sync "$1" 2>/dev/null || true; sleep 0.6; }
tabTo() { # window-name control
  local list=(${tabs[$1]}) i to=-1
  for i in "${!list[@]}"; do [ "${list[$i]}" = "$2" ] && to=$i; done
  [ "$to" -ge 0 ] || fail "the keyboard never reaches $2 in $1 (${tabs[$1]})"
  for _ in $(seq 1 $(( (to - at + ${#list[@]}) % ${#list[@]} ))); do xdotool key Tab; done
  at=$to; sleep 0.05
}
answerByKeys() { # window-name steps
  local step
  IFS=';' read -ra steps <<<"$2"
  for step in "${steps[@]}"; do
    case $step in
      @*) tabTo "$1" "${step#@}"; xdotool key space ;;
      *'>'*) tabTo "$1" "${step%%>*}"; xdotool key space; sleep 0.1; tabTo "$1" "${step#*>}"; xdotool key space ;;
      *=*) tabTo "$1" "${step%%=*}"; xdotool type --delay 40 "${step#*=}" ;;
      *'#'*) tabTo "$1" "${step%%#*}"; for _ in $(seq 0 "${step#*#}"); do xdotool key Down; done ;;
      *+*) tabTo "$1" "${step%%+*}"; for _ in $(seq 0 "${step#*+}"); do xdotool key Down; done ;;
      *) fail "unknown step $step" ;;
    esac
    sleep 0.1
  done
}
if [ "${HELIXOR_CHECK_IO_KEYS:-1}" != 0 ]; then
  env LANG=C LC_ALL=C "$build/app/helixor3" &
  app=$!
  w=$(await '^Lumivel3$'); [ -n "$w" ] || fail "keys: frmPresentation did not show"
  focusOn "$w"; xdotool key Return
  w=$(await '^Informations$'); [ -n "$w" ] || fail "keys: Return on the title window did not go on"
  focusOn "$w"; xdotool key Return
  w=$(await '^Génétique 3ème$'); [ -n "$w" ] || fail "keys: Return on J'ai lu did not go on"
  focusOn "$w"
  xdotool type --delay 40 "Durand"; xdotool key Tab; xdotool type --delay 40 "Lea"; xdotool key Tab
  xdotool type --delay 40 "B"; xdotool key alt+s
  menu=$(await '^Génétique 3ème - Unité'); [ -n "$menu" ] || fail "keys: Alt+S did not open the menu"
  onlyWindow "$menu" || fail "keys: the menu is not alone on screen"
  focusOn "$menu"
  results="" abandoned=""
  for n in $(seq 1 20); do
    row=""
    for r in "${answers[@]}"; do [ "${r%%|*}" = "$n" ] && row=$r; done
    if ! grep -qx "Exercice$n" <<<"$windows" || [ -z "$row" ]; then results+="-"; continue; fi
    # The menu waits on the first exercise still to do.
    xdotool key space
    ex=$(awaitOther "$menu") || fail "keys: Space on the menu did not open Exercice$n"
    sleep 0.6; at=0
    if [ "$n" = 2 ] && [ -z "$abandoned" ]; then
      abandoned=1
      tabTo "Exercice$n" imgAbandon; xdotool key Return
      onlyWindow "$menu" || fail "keys: Abandon did not lead back to the menu from Exercice$n"
      sleep 0.6; xdotool key space
      ex=$(awaitOther "$menu") || fail "keys: Space on the menu did not open Exercice$n again"
      sleep 0.6; at=0
    fi
    IFS='|' read -r _ right wrong <<<"$row"
    if answeredRight "$n"; then answerByKeys "Exercice$n" "$right"; results+="R"
    else answerByKeys "Exercice$n" "$wrong"; results+="W"; fi
    tabTo "Exercice$n" imgValidation; xdotool key space; sleep 0.3
    # The verdict has the keyboard: Tab leads to Correction after a wrong answer, else to
    # Continuer; Correction, once pressed, hands it on to Continuer.
    xdotool key Tab
    if ! answeredRight "$n"; then xdotool key Return; sleep 0.2; fi
    xdotool key space
    onlyWindow "$menu" || fail "keys: Exercice$n did not lead back to the menu"
    sleep 0.6
  done
  # Every exercise done: the menu waits on Quitter.
  xdotool key Return
  w=$(await '^Helixor3 - Bilan$'); [ -n "$w" ] || fail "keys: Return on Quitter did not open the report"
  snap --report Durand Lea B "${HELIXOR_CHECK_IO_EXPECT:-$results}" "$logs/frmBilan-expected.png" >/dev/null 2>&1
  focused=$(snap --tab-order frmBilan 2>/dev/null | head -1)
  differing=$(MASK_MARGIN=6 differsBy frmBilan "$w" "$logs/frmBilan-expected.png" $focused)
  if ! [[ "$differing" =~ ^[0-9]+$ ]] || [ "$differing" -gt 20 ]; then
    keep=$(keepImages frmBilan)
    kill "$app" 2>/dev/null || true
    fail "keys: the report does not show the run's results ${HELIXOR_CHECK_IO_EXPECT:-$results}: $differing pixels differ (images in $keep)"
  fi
  xdotool key alt+q
  for _ in $(seq 1 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.2; done
  if kill -0 "$app" 2>/dev/null; then kill "$app"; fail "keys: helixor3 did not end on the report's Alt+Q"; fi
  wait "$app" || fail "keys: helixor3 ended with an error"
  echo "check-io: helixor3 driven through a whole run by keys alone; the report shows $results ($differing pixels apart)"
fi

# ---- runtimecheck: its box, closed with Enter ---------------------------------------------
strace -f -qq -o "$logs/runtimecheck.log" -e trace="$traced" "$build/runtimecheck/runtimecheck" &
rc=$!
w=$(await '^Fondalis$'); [ -n "$w" ] || fail "runtimecheck showed no box"
xdotool mousemove --window "$w" 10 10 key Return
for _ in $(seq 1 50); do kill -0 "$rc" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$rc" 2>/dev/null; then kill "$rc"; fail "runtimecheck did not end when its box was closed"; fi
wait "$rc" || fail "runtimecheck ended with an error"

# ---- what they touched ----------------------------------------------------------------------
# Allowed, each for its reason:
#  - opening /dev/null read-write (Qt's process helpers);
#  - creating Qt's per-user runtime directory (QStandardPaths, when XDG_RUNTIME_DIR is unset and
#    the directory is not there yet, so on a machine's first run only); strace -f splits the call
#    over two lines ("<unfinished ...>", then "<... mkdir resumed>") when another thread runs;
#  - connecting to the X server's socket (the display);
#  - connecting to glibc's name-service cache socket (nscd), a local lookup of the user;
#  - connecting to the CUPS socket or port 631 (the print system);
#  - connecting to the session bus of the run and to the accessibility bus, which a screen
#    reader needs (Qt asks the session bus whether one is running).
# The session bus's socket, from its address (unix:path=… or unix:abstract=…).
session_bus=$(sed -nE 's/^unix:(path|abstract)=([^,;]+).*/\2/p' <<<"${DBUS_SESSION_BUS_ADDRESS:-}")
session_bus=${session_bus:-/nonexistent}
status=0
for program in helixor3 runtimecheck; do
  log="$logs/$program.log"
  writes=$(grep -E '(open|openat|openat2)\(.*O_(WRONLY|RDWR|CREAT|TRUNC|APPEND)|(creat|truncate|unlink|unlinkat|rename|renameat|renameat2|link|linkat|symlink|symlinkat)\(|mkdir(at)?\(' "$log" \
           | grep -vE '"/dev/null", O_RDWR' \
           | grep -vE 'mkdir(at)?\((AT_FDCWD, )?"/tmp/runtime-[^"/]+", 0700(\)| <unfinished \.\.\.>$)' || true)
  connects=$(grep -E '(connect|bind|listen|sendto)\(' "$log" \
             | grep -vE 'sun_path=@?"/tmp/\.X11-unix/X[0-9]+"' \
             | grep -vE 'sun_path="/(var/)?run/nscd/socket"' \
             | grep -vE 'sun_path="/(var/)?run/cups/cups\.sock"|sin6?_port=htons\(631\)' \
             | grep -vE "sun_path=@?\"($session_bus|[^\"]*/at-spi/bus[^\"]*)\"" \
             | grep -vE 'sendto\([0-9]+, [^,]+, [0-9]+, [^,]+, NULL' || true)
  if [ -n "$writes" ]; then echo "check-io: $program wrote:"; echo "$writes"; status=1; fi
  if [ -n "$connects" ]; then echo "check-io: $program connected:"; echo "$connects"; status=1; fi
  if [ -n "$writes$connects" ]; then
    keep=${HELIXOR_CHECK_IO_KEEP:-/tmp/check-io-report}; mkdir -p "$keep"; cp "$log" "$keep/"
    echo "check-io: the whole strace log of $program is kept in $keep/$program.log"
  fi
  opens=$(grep -cE 'open(at)?\(' "$log" || true)
  echo "check-io: $program: $opens files opened, none for writing; connections: display and buses only$([ -z "$writes$connects" ] || echo ' (FAILED)')"
done
exit $status
