#!/usr/bin/env bash
# check.sh [BUILD_DIR]: builds the Debian package and checks it as a school's technician
# would meet it: lintian (no error, no warning but those accepted in lintian-accepted.txt),
# the desktop entry and the AppStream metainfo through their validators, the package's
# files against package-files.txt, and the unpacked programs started offscreen and on a
# virtual display: helixor3 to its title window, runtimecheck to its message box (closed with
# Enter on the display, after which it must end).
# Needs: dpkg-dev, lintian, desktop-file-utils, appstream, xvfb-run, xdotool.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-build}")
if [ -z "${HELIXOR_PACKAGE_CHECK_DISPLAY:-}" ]; then
  export HELIXOR_PACKAGE_CHECK_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash "$0" "$build"
fi

fail() { echo "package-check: FAILED: $*" >&2; exit 1; }
id=fr.helixor3.Helixor3
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/helixor3_${version}_$(dpkg --print-architecture).deb"

rm -f "$deb"
(cd "$build" && cpack -G DEB >/dev/null) || fail "cpack could not build the package"
[ -f "$deb" ] || fail "no $(basename "$deb")"
echo "package-check: built $(basename "$deb")"

root=$(mktemp -d)
trap 'rm -rf "$root" "$root.lintian" "$root.log"' EXIT
dpkg-deb -x "$deb" "$root"

# ---- the files, against the expected set ---------------------------------------------------
expected=$(grep -v '^#' "$here/package-files.txt" | sort)
shipped=$(cd "$root" && find . ! -type d | sed 's|^\.||' | sort)
if [ "$expected" != "$shipped" ]; then
  diff <(echo "$expected") <(echo "$shipped") | sed -n 's/^< /missing: /p; s/^> /unexpected: /p' >&2
  fail "the package's files differ from packaging/package-files.txt"
fi
echo "package-check: the $(echo "$shipped" | wc -l) expected files, no other"

# ---- the control fields ------------------------------------------------------------------
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "the package is not in section education"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "the package has no maintainer"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6svg6 libc6; do
  echo "$depends" | grep -q "\b$library\b" || fail "the dependencies lack $library: were they computed by dpkg-shlibdeps?"
done
echo "$depends" | grep -q "\blibcups2\b" || fail "the dependencies lack libcups2, which printing loads"
# A program that used Qt's private API would be tied to the exact Qt build (qt6-base-abi).
if echo "$depends" | grep -q "qt6-base-abi"; then
  fail "the package depends on qt6-base-abi: the program uses Qt's private API"
fi
echo "package-check: control fields: section education, dependencies from dpkg-shlibdeps, no private Qt"

# ---- lintian ----------------------------------------------------------------------------------
lintian --fail-on none --display-level ">=info" "$deb" >"$root.lintian" 2>&1 \
  || { cat "$root.lintian" >&2; fail "lintian could not check the package"; }
lint=$(grep -v 'running with root privileges' "$root.lintian" || true)
rm -f "$root.lintian"
[ -z "$lint" ] || echo "$lint" | sed 's/^/  /'
accepted=$(grep -v '^#' "$here/lintian-accepted.txt" | grep -v '^$' || true)
errors=$(echo "$lint" | grep '^E: ' || true)
warnings=$(echo "$lint" | grep '^W: ' | awk '{print $3}' | sort -u | grep -vxF -f <(echo "${accepted:-#}") || true)
[ -z "$errors" ] || fail "lintian reports errors"
[ -z "$warnings" ] || fail "lintian warnings not accepted in lintian-accepted.txt: $(echo $warnings)"
echo "package-check: lintian: no error, no warning but accepted ones"

# ---- the desktop entry and the metainfo, as shipped ------------------------------------------
desktop-file-validate "$root/usr/share/applications/$id.desktop" \
  || fail "desktop-file-validate rejects $id.desktop"
appstreamcli validate --no-net --strict "$root/usr/share/metainfo/$id.metainfo.xml" \
  || fail "appstreamcli rejects $id.metainfo.xml"
grep -q "^Exec=helixor3$" "$root/usr/share/applications/$id.desktop" || fail "the desktop entry does not start helixor3"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/usr/share/metainfo/$id.metainfo.xml" \
  || fail "the metainfo does not launch $id.desktop"
echo "package-check: desktop entry and metainfo valid"

# ---- the unpacked programs, offscreen ------------------------------------------------------
# On Qt's offscreen platform nothing can be seen from outside: the first frame of a window is
# told by Qt's own painting log, which names the window whose pixels it hands over.
firstFrame() { # program window-name
  local log="$root.log" pid found=""
  QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="qt.widgets.painting=true" "$1" 2>"$log" &
  pid=$!
  for _ in $(seq 1 100); do
    if grep -q "Syncing .* name=\"$2\")" "$log"; then found=1; break; fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -f "$log"
  [ -n "$found" ]
}
firstFrame "$root/usr/bin/helixor3" frmPresentation \
  || fail "the unpacked helixor3 painted no title window offscreen"
firstFrame "$root/usr/lib/helixor3/runtimecheck" msgFondalis \
  || fail "the unpacked runtimecheck painted no message box offscreen"
echo "package-check: offscreen, the unpacked helixor3 paints its title window, runtimecheck its box"

# ---- the unpacked programs, on a display -----------------------------------------------------
unset SESSION_MANAGER
export QT_QPA_PLATFORM=xcb
await() { timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -1; }
ends() { for _ in $(seq 1 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.2; done; return 1; }

"$root/usr/bin/helixor3" &
app=$!
w=$(await '^Lumivel3$')
if [ -z "$w" ]; then kill "$app" 2>/dev/null || true; fail "the unpacked helixor3 showed no title window"; fi
kill "$app"; wait "$app" 2>/dev/null || true
echo "package-check: the unpacked helixor3 opens its title window"

"$root/usr/lib/helixor3/runtimecheck" &
rc=$!
w=$(await '^Fondalis$')
if [ -z "$w" ]; then kill "$rc" 2>/dev/null || true; fail "the unpacked runtimecheck showed no message box"; fi
xdotool mousemove --window "$w" 10 10 key Return
if ! ends "$rc"; then kill "$rc"; fail "the unpacked runtimecheck did not end when its box was closed"; fi
wait "$rc" || fail "the unpacked runtimecheck ended with an error"
echo "package-check: the unpacked runtimecheck shows its box and ends"
echo "package-check: passed"
