#!/usr/bin/env bash
# limits.sh [BUILD_DIR]: the real helixor3 on a virtual X display, driven with xdotool through a
# whole run (the start-up chain, every exercise that has a window opened and abandoned, the
# report, its Quitter), under a limit of address space, printing at each window what the process
# holds: its address space (VmSize, and VmPeak, the most it ever had), its resident memory and
# its threads. The run must end by itself, with no error.
#   HELIXOR_LIMIT_KIB=600000   the limit (ulimit -v, in KiB; 0: none)
#   HELIXOR_LIMIT_CPUS=0,1     the cores it may run on (taskset -c; none: all)
#   HELIXOR_LIMIT_SCREEN=1024x768
# Needs: xvfb-run, xdotool.
set -euo pipefail
build=$(realpath "${1:-build}")
limit=${HELIXOR_LIMIT_KIB:-600000}
screen=${HELIXOR_LIMIT_SCREEN:-1024x768}

if [ -z "${HELIXOR_LIMIT_DISPLAY:-}" ]; then
  HELIXOR_LIMIT_DISPLAY=1 exec xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp" bash "$0" "$build"
fi
export QT_QPA_PLATFORM=xcb
unset SESSION_MANAGER

fail() { echo "limits: $*" >&2; [ -z "${app:-}" ] || kill "$app" 2>/dev/null || true; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/../leakcheck/drive.sh"

# What the process holds, once it has had a moment to draw the window and its work after it.
status() { awk '/^(VmPeak|VmSize|VmRSS|Threads):/ { v[$1] = $2 } END {
  printf "address space %d MiB (peak %d MiB), resident %d MiB, %d threads", v["VmSize:"] / 1024, v["VmPeak:"] / 1024, v["VmRSS:"] / 1024, v["Threads:"] }' "/proc/$app/status"; }
# HELIXOR_LIMIT_THREADS=1: and the threads, by name.
threads() { cat /proc/"$app"/task/*/comm | sort | uniq -c | awk '{ printf " %s×%d", $2, $1 }'; }
report() {
  sleep "${2:-1}"; kill -0 "$app" 2>/dev/null || fail "helixor3 ended at $1"
  echo "limits: $1: $(status)${HELIXOR_LIMIT_THREADS:+:$(threads)}"
  [ -z "${HELIXOR_LIMIT_MAPS:-}" ] || cp /proc/"$app"/maps "$HELIXOR_LIMIT_MAPS/${1%%,*}.maps"
}

run=("$build/app/helixor3")
[ -z "${HELIXOR_LIMIT_CPUS:-}" ] || run=(taskset -c "$HELIXOR_LIMIT_CPUS" "${run[@]}")
echo "limits: on $screen, $(nproc --all) cores, limit ${limit} KiB${HELIXOR_LIMIT_CPUS:+, cores $HELIXOR_LIMIT_CPUS}"
( [ "$limit" = 0 ] || ulimit -v "$limit"; exec "${run[@]}" ) &
app=$!

w=$(await '^Lumivel3$'); [ -n "$w" ] || fail "frmPresentation did not show"
report frmPresentation
clickOn frmPresentation Image1 "$w"
w=$(await '^Informations$'); [ -n "$w" ] || fail "frmInfo1 did not show"
report frmInfo1
clickOn frmInfo1 cmdOK "$w"
w=$(await '^Génétique 3ème$'); [ -n "$w" ] || fail "frmId did not show"
report frmId
clickOn frmId txtNom "$w"; xdotool type --delay 20 "Durand"
clickOn frmId txtPrenom "$w"; xdotool type --delay 20 "Lea"
clickOn frmId Command1 "$w"
menu=$(await '^Génétique 3ème - Unité'); [ -n "$menu" ] || fail "the menu did not show"
onlyWindow "$menu" || fail "the menu is not alone on screen"
report "frmAccueil, the exercises made ready" 3
for n in $(seq 1 20); do
  grep -qx "Exercice$n" <<<"$windows" || continue
  clickOn frmAccueil "chkExo$n"
  awaitOther "$menu" >/dev/null || fail "Exercice$n did not open"
  report "Exercice$n" 0.5
  clickOn "Exercice$n" imgAbandon
  onlyWindow "$menu" || fail "Abandon did not lead back to the menu from Exercice$n"
done
clickOn frmAccueil cmdQuitter
w=$(await '^Helixor3 - Bilan$'); [ -n "$w" ] || fail "the report did not show"
report frmBilan
clickOn frmBilan cmdQuitter "$w"
for _ in $(seq 1 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.2; done
kill -0 "$app" 2>/dev/null && fail "helixor3 did not end on the report's Quitter"
wait "$app" || fail "helixor3 ended with an error (status $?)"
echo "limits: helixor3 went through a whole run and ended by itself"
