#!/usr/bin/env bash
# Every handler of the window 100,000 times in one process (Release): fails
# when resident memory grows by 1 MB or more.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build/bench-release
cmake --preset bench >/dev/null
cmake --build --preset bench -j2 --target nuvelta_soak >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench/nuvelta_soak"
