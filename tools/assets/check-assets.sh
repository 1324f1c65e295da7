#!/usr/bin/env bash
# check-assets.sh APP_DIR ASSETS_DIR: every picture or font the code names exists among the
# compiled-in assets. A text ending in .svg, .png, .ttf or .ico is a full resource path
# (":/assets/<folder>/<file>") or the name of a picture of the window whose file names it
# (exercice7.cpp and exercice7_pictures.cpp: assets/Exercice7/; frmaccueil.cpp:
# assets/frmAccueil/). Prints each one missing and fails if there is one.
set -euo pipefail
app=$1
assets=$2

# The asset folder of each source file, by its window: the folders' own spelling.
folder_of() {
  local base
  base=$(basename "$1")
  base=${base%%.*}
  base=${base%%_*}
  for dir in "$assets"/*/; do
    dir=$(basename "$dir")
    if [ "${dir,,}" = "${base,,}" ]; then
      echo "$dir"
      return
    fi
  done
}

status=0
checked=0
while IFS= read -r file; do
  folder=$(folder_of "$file")
  while IFS=: read -r line text; do
    text=${text#\"}
    text=${text%\"}
    case $text in
      :/assets/*) path=$assets/${text#:/assets/} ;;
      */* | *\**) continue ;;   # a path of some other kind, a pattern
      *)
        if [ -z "$folder" ]; then
          echo "check-assets: ${file#"$app"/}:$line names $text, but no assets/ folder belongs to this file"
          status=1
          continue
        fi
        path=$assets/$folder/$text ;;
    esac
    checked=$((checked + 1))
    if [ ! -f "$path" ]; then
      echo "check-assets: ${file#"$app"/}:$line names $text, which is not in ${path#"$(dirname "$assets")"/}"
      status=1
    fi
  done < <(grep -noE '"[^" ]+\.(svg|png|ttf|ico)"' "$file" || true)
done < <(find "$app" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)

[ $status -eq 0 ] || exit 1
echo "check-assets: $checked pictures and fonts named in the code, all present"
