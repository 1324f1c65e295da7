#!/usr/bin/env bash
# Installs the Debian packages that building, testing, snapshots, the print tests and the
# package check need.
# Only what is missing is installed; sudo is used when not running as root.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev
  libfontconfig-dev
  libgl-dev
  fonts-liberation
  xvfb x11-utils imagemagick
  cups cups-client cups-bsd cups-filters printer-driver-cups-pdf poppler-utils
  valgrind strace libclang-rt-14-dev clang xdotool
  dpkg-dev lintian appstream desktop-file-utils
)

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
