#!/usr/bin/env bash
# check-io.sh [BUILD_DIR]: the program keeps everything in memory. Seen from outside, under
# strace, the real helixor3 and runtimecheck binaries open no file for writing and connect
# to nothing but the display (and the print system, which this run does not reach).
#
# helixor3 runs on a virtual X display and is driven with xdotool through a whole run: the
# start-up chain, every menu entry ticked (each exercise that opens is abandoned, opened
# again, validated, corrected and continued), the menu's Quitter and the report's Quitter,
# after which the program must end by itself. runtimecheck shows its box and is closed with
# Enter. Needs: strace, xvfb-run, xdotool.
set -euo pipefail

build=$(realpath "${1:-build}")
if [ -z "${HELIXOR_CHECK_IO_DISPLAY:-}" ]; then
  export HELIXOR_CHECK_IO_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash "$0" "$build"
fi

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
traced="open,openat,openat2,creat,truncate,mkdir,mkdirat,unlink,unlinkat,rename,renameat,renameat2,link,linkat,symlink,symlinkat,socket,connect,bind,listen,sendto"
unset SESSION_MANAGER   # no session manager to register with on the virtual display
export QT_QPA_PLATFORM=xcb

fail() { echo "check-io: $*" >&2; exit 1; }

# The window of that title (an extended regular expression), once it is on screen.
await() { timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -1; }
clickIn() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep "${4:-0.3}"; }
clickAt() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.3}"; }

# ---- helixor3: a whole run --------------------------------------------------------------
strace -f -qq -o "$logs/helixor3.log" -e trace="$traced" "$build/app/helixor3" &
app=$!

w=$(await '^Lumivel3$'); [ -n "$w" ] || fail "frmPresentation did not show"
clickIn "$w" 240 300                       # Image1
w=$(await '^Informations$'); [ -n "$w" ] || fail "frmInfo1 did not show"
clickIn "$w" 272 188                       # cmdOK
w=$(await '^Génétique 3ème$'); [ -n "$w" ] || fail "frmId did not show"
clickIn "$w" 148 92                        # txtNom
xdotool type --delay 20 "Durand"
clickIn "$w" 212 204                       # Command1
menu=$(await '^Génétique 3ème - Unité'); [ -n "$menu" ] || fail "the menu did not show"

# Every exercise window is full-screen at the top-left corner: its frame buttons are fixed.
abandon=(985 21); validation=(73 128); correction=(73 168); continuer=(73 208)
opened=0
for n in $(seq 1 20); do
  r=$(( (n - 1) % 10 ))
  x=$(( n <= 10 ? 433 : 881 )); y=$(( 172 + 56 * r ))
  clickAt "$x" "$y" 0.6                    # chkExoN
  [ "$(xdotool getwindowfocus)" != "$menu" ] || continue   # no window for this exercise yet
  opened=$((opened + 1))
  clickAt "${abandon[@]}" 0.5
  clickAt "$x" "$y" 0.6
  clickAt "${validation[@]}"
  clickAt "${correction[@]}"
  clickAt "${continuer[@]}" 0.5
done

clickIn "$menu" 904 732                    # cmdQuitter
w=$(await '^Helixor3 - Bilan$'); [ -n "$w" ] || fail "the report did not show"
clickIn "$w" 816 672                       # cmdQuitter: the program ends
for _ in $(seq 1 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$app" 2>/dev/null; then kill "$app"; fail "helixor3 did not end on the report's Quitter"; fi
wait "$app" || fail "helixor3 ended with an error"
echo "check-io: helixor3 driven through a whole run ($opened exercise windows opened)"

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
#  - creating Qt's per-user runtime directory (QStandardPaths, when XDG_RUNTIME_DIR is unset);
#  - connecting to the X server's socket (the display);
#  - connecting to glibc's name-service cache socket (nscd), a local lookup of the user;
#  - connecting to the CUPS socket or port 631 (the print system).
status=0
for program in helixor3 runtimecheck; do
  log="$logs/$program.log"
  writes=$(grep -E '(open|openat|openat2)\(.*O_(WRONLY|RDWR|CREAT|TRUNC|APPEND)|(creat|truncate|unlink|unlinkat|rename|renameat|renameat2|link|linkat|symlink|symlinkat)\(|mkdir(at)?\(' "$log" \
           | grep -vE '"/dev/null", O_RDWR' \
           | grep -vE 'mkdir(at)?\((AT_FDCWD, )?"/tmp/runtime-[^"/]+", 0700\)' || true)
  connects=$(grep -E '(connect|bind|listen|sendto)\(' "$log" \
             | grep -vE 'sun_path=@?"/tmp/\.X11-unix/X[0-9]+"' \
             | grep -vE 'sun_path="/(var/)?run/nscd/socket"' \
             | grep -vE 'sun_path="/(var/)?run/cups/cups\.sock"|sin6?_port=htons\(631\)' \
             | grep -vE 'sendto\([0-9]+, [^,]+, [0-9]+, [^,]+, NULL' || true)
  if [ -n "$writes" ]; then echo "check-io: $program wrote:"; echo "$writes"; status=1; fi
  if [ -n "$connects" ]; then echo "check-io: $program connected:"; echo "$connects"; status=1; fi
  opens=$(grep -cE 'open(at)?\(' "$log" || true)
  echo "check-io: $program: $opens files opened, none for writing; connections: display only$([ -z "$writes$connects" ] || echo ' (FAILED)')"
done
exit $status
