#!/usr/bin/env bash
# check-layers.sh [APP_DIR]: the application's includes only run down its layers,
#   main → shell → exercises → figures → framework → session, controls
# (a layer may include any layer beneath it, never one above, never a sibling's). Prints
# every include that runs back up and fails if there is one.
set -euo pipefail
app=${1:-$(cd "$(dirname "$0")/../../app" && pwd)}

# What each layer may include besides itself.
declare -A beneath=(
  [main]="shell exercises figures framework session controls"
  [shell]="exercises figures framework session controls"
  [exercises]="figures framework session controls"
  [figures]="framework session controls"
  [framework]="session controls"
  [session]=""
  [controls]=""
)

status=0
checked=0
while IFS= read -r file; do
  rel=${file#"$app"/}
  case $rel in
    */*) layer=${rel%%/*} ;;
    *) layer=main ;;
  esac
  if [ -z "${beneath[$layer]+set}" ]; then
    echo "check-layers: $rel is in no known layer ($layer)"; status=1; continue
  fi
  while IFS= read -r line; do
    target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"/]+)\/.*/\1/' <<<"${line#*:}")
    [ "$target" != "${line#*:}" ] || continue          # a file of the same folder
    [ -n "${beneath[$target]+set}" ] || continue       # not one of the application's layers
    checked=$((checked + 1))
    if [ "$target" != "$layer" ] && [[ " ${beneath[$layer]} " != *" $target "* ]]; then
      echo "check-layers: $rel:${line%%:*} includes $target from $layer, against the layers"
      status=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find "$app" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)

[ $status -eq 0 ] && echo "check-layers: $checked includes between layers, all running down"
exit $status
