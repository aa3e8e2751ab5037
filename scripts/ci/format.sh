#!/usr/bin/env bash
# Fails when any C++ file differs from what clang-format makes of it with the
# committed .clang-format.
set -euo pipefail
cd "$(dirname "$0")/../.."

mapfile -t sources < <(find app bench calc fuzz packaging tests ui -name '*.cpp' -o -name '*.h')
clang-format --dry-run -Werror "${sources[@]}"
echo "format: ${#sources[@]} files as clang-format writes them"
