#!/bin/sh
# run.sh KIB CORES PROGRAM [ARGUMENT…]: PROGRAM under a limit of address space (ulimit -v, in
# KiB), on all the cores this process may use (CORES "all") or on the first CORES of them, as a
# classroom's small machine runs it.
set -eu
limit=$1 cores=$2
shift 2
if [ "$cores" != all ]; then
  # The cores allowed, "0-3,8,10-11" as the kernel lists them, one a line, the first CORES kept.
  allowed=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)
  first=$(echo "$allowed" | tr ',' '\n' | awk -F- '{ for (c = $1; c <= ($2 == "" ? $1 : $2); c++) print c }' |
    head -n "$cores" | paste -sd, -)
  set -- taskset -c "$first" "$@"
fi
ulimit -v "$limit"
exec "$@"
