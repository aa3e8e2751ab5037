#!/usr/bin/env bash
# The whole test suite built with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer (the asan preset). The first report fails it.
# Leaks are checked at the exit of every test process; Qt leaves none that
# LeakSanitizer reports, so nothing is suppressed.
set -euo pipefail
cd "$(dirname "$0")/../.."

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

cmake --preset asan >/dev/null
cmake --build --preset asan -j2
ctest --preset asan -j2
