#!/usr/bin/env bash
# install-deps.sh GROUP...: installs the Debian packages that the named steps need, and only
# those that are missing (with sudo when not root).
#   build     compile and run the program (make build, make run)
#   test      the test programs: the print tests' private CUPS scheduler and PDF printer; the
#             AT-SPI test's virtual display (and xprop, to set its desktop's scaling), private
#             buses and Debian's pyatspi
#   sanitize  the tests again under the sanitizers (clang's runtime for LeakSanitizer)
#   check-io  the real program on a virtual display, watched by strace, its report compared
#   package   the Debian package and its check
#   bench     the benchmarks and the soak (a virtual display, one nested in it that can change
#             size and xrandr to change it, valgrind)
#   format    the formatter (make format)
#   touch     the on-screen keyboard tried on a virtual display with a window manager and a
#             taskbar (make touch-check, by hand)
# Each group takes the build group along.
set -euo pipefail

declare -A group=(
  [build]="build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev libfontconfig-dev libgl-dev"
  [test]="fonts-liberation cups cups-client cups-bsd cups-filters printer-driver-cups-pdf poppler-utils xvfb x11-utils dbus-daemon at-spi2-core python3-pyatspi python3-gi"
  [sanitize]="libclang-rt-14-dev clang"
  [check-io]="xvfb x11-utils xdotool strace imagemagick dbus-daemon"
  [package]="dpkg-dev lintian appstream desktop-file-utils xvfb xdotool"
  [bench]="xvfb x11-utils valgrind dbus-daemon xserver-xephyr x11-xserver-utils"
  [format]="clang-format"
  [touch]="xvfb x11-utils xdotool imagemagick dbus-daemon openbox tint2 onboard"
)

[ $# -gt 0 ] || set -- build
packages=(${group[build]})
for name in "$@"; do
  [ -n "${group[$name]+set}" ] || { echo "install-deps: no group $name" >&2; exit 2; }
  [ "$name" = build ] || packages+=(${group[$name]})
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
