#!/usr/bin/env bash
# sanitize.sh [BUILD_DIR]: builds the whole tree with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test under them (the leak sanitizer included).
# Any report fails the run: memory errors, undefined behaviour, leaks at exit.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build-asan}
jobs=${JOBS:-$(nproc)}

cmake -S "$root" -B "$build" -DHELIXOR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:exitcode=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:detect_odr_violation=2"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=1"
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
export QTEST_DISABLE_STACK_DUMP=1   # the sanitizers print the stack; a fork from a broken heap can hang
cd "$build"
ctest --output-on-failure -j "$jobs"
