#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

echo "== Format"
bash scripts/ci/format.sh

echo "== Layers"
bash scripts/ci/layers.sh

echo "== Build and test (debug)"
cmake --preset dev >/dev/null
cmake --build --preset dev -j"$(nproc)"
ctest --preset dev -j"$(nproc)"

echo "== Screen reader: every control named through AT-SPI"
bash scripts/ci/screen-reader.sh

echo "== The summary's PDF page as a picture"
bash scripts/ci/summary-pdf.sh

echo "== Printing on a CUPS printer"
bash scripts/ci/print.sh

echo "== Package, install and real-window checks"
bash scripts/ci/package.sh

# Cross-built for Windows and checked under wine, when the Qt kit for Windows
# is at hand (../shared/toolchains); says so when it skips.
bash scripts/ci/windows.sh

echo "== Sanitizers (AddressSanitizer, LeakSanitizer, UndefinedBehaviorSanitizer)"
bash scripts/ci/asan.sh

echo "== Memory soak (release)"
bash scripts/ci/soak.sh

echo "== Fuzzing (60 s a target)"
bash scripts/ci/fuzz.sh
