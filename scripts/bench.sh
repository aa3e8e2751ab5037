#!/usr/bin/env bash
# Builds the benchmarks (Release) and prints one markdown table: the medians
# of the calculations and of the window's handlers, then the start-up time
# to the first frame and the peak memory of the program as built (app/Nuvelta,
# ended after its first frame by a preloaded probe) against a bare Qt window
# of the same size, offscreen and, where Xvfb runs, on an X server.
# Timings are reported, never asserted: a missed target reads MISSED.
#   STARTUP_RUNS  runs of each start-up executable (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/bench-release
runs=${STARTUP_RUNS:-20}

cmake --preset bench >/dev/null
cmake --build --preset bench -j2 --target nuvelta_bench nuvelta nuvelta_firstframe_probe startup_bare \
    >/dev/null
probe=$build/bench/libnuvelta_firstframe_probe.so
declare -A program=([nuvelta]=$build/app/Nuvelta [bare]=$build/bench/startup_bare)

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Runs the program and the bare window by turns, so that any drift of the
# machine falls on both alike, then prints the two rows for one platform.
startup_rows() {
    local label=$1 samples
    samples=$(mktemp -d)
    for ((i = 0; i < runs; i++)); do
        for which in nuvelta bare; do
            STARTUP_LAUNCHED_AT=$EPOCHREALTIME timeout 30 env LD_PRELOAD="$probe" "${program[$which]}" 2>/dev/null |
                sed -n 's/^startup_ms=\([0-9.]*\) peak_rss_kb=\([0-9]*\)$/\1 \2/p' >>"$samples/$which"
        done
    done
    if [[ $(wc -l <"$samples/nuvelta") -ne $runs || $(wc -l <"$samples/bare") -ne $runs ]]; then
        echo "| start-up, $label | did not run cleanly | | |"
        rm -rf "$samples"
        return
    fi
    local ms bare_ms kb bare_kb
    ms=$(cut -d' ' -f1 "$samples/nuvelta" | median)
    bare_ms=$(cut -d' ' -f1 "$samples/bare" | median)
    kb=$(cut -d' ' -f2 "$samples/nuvelta" | median)
    bare_kb=$(cut -d' ' -f2 "$samples/bare" | median)
    rm -rf "$samples"
    awk -v label="$label" -v runs="$runs" -v ms="$ms" -v bms="$bare_ms" -v kb="$kb" -v bkb="$bare_kb" 'BEGIN {
        t = ms / bms; m = kb / bkb
        printf "| start-up to first frame, %s (%d runs) | %.1f ms (bare %.1f ms) | ≤ 1.2 × bare | %.2f ×, %s |\n",
            label, runs, ms, bms, t, (t <= 1.2 ? "ok" : "MISSED")
        printf "| peak RSS, %s | %.1f MB (bare %.1f MB) | ≤ 1.2 × bare | %.2f ×, %s |\n",
            label, kb / 1024, bkb / 1024, m, (m <= 1.2 ? "ok" : "MISSED")
    }'
}

QT_QPA_PLATFORM=offscreen "$build/bench/nuvelta_bench" 2>/dev/null
QT_QPA_PLATFORM=offscreen startup_rows offscreen

# Xvfb picks a free display itself (other X servers may be running here).
if command -v Xvfb >/dev/null; then
    display_file=$(mktemp)
    Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$display_file" 2>/dev/null &
    xvfb=$!
    trap 'kill "$xvfb" 2>/dev/null || true; rm -f "$display_file"' EXIT
    for _ in {1..50}; do
        [[ -s $display_file ]] && break
        sleep 0.1
    done
    if [[ -s $display_file ]] && kill -0 "$xvfb" 2>/dev/null; then
        DISPLAY=:$(head -1 "$display_file") QT_QPA_PLATFORM=xcb startup_rows Xvfb
    fi
fi
