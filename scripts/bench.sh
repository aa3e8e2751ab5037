#!/usr/bin/env bash
# Builds the benchmarks (Release) and prints one markdown table: the medians
# of the calculations and of the window's handlers, then the start-up time
# to the first frame and the peak memory of the program as built (app/Nuvelta,
# ended after its first frame by a preloaded probe) against two floors: a
# window of the same size and title with one label and one line edit (the
# least any form that shows text pays), and a bare window. The three run by
# turns, offscreen and, where Xvfb runs, on an X server.
# Timings are reported, never asserted: a missed target reads MISSED.
#   STARTUP_RUNS  runs of each start-up executable (default 15)
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/bench-release
runs=${STARTUP_RUNS:-15}

cmake --preset bench >/dev/null
cmake --build --preset bench -j2 --target nuvelta_bench nuvelta nuvelta_firstframe_probe \
    startup_bare startup_text >/dev/null
probe=$build/bench/libnuvelta_firstframe_probe.so
declare -A program=([nuvelta]=$build/app/Nuvelta [text]=$build/bench/startup_text
    [bare]=$build/bench/startup_bare)

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Runs the program and the two floors by turns, so that any drift of the
# machine falls on all alike, then prints the rows for one platform: the
# first frame's time and peak memory, then the program's once it has built,
# behind that frame, the pages the frame does not show.
startup_rows() {
    local label=$1 samples which
    samples=$(mktemp -d)
    for ((i = 0; i < runs; i++)); do
        for which in nuvelta text bare; do
            STARTUP_LAUNCHED_AT=$EPOCHREALTIME timeout 30 env LD_PRELOAD="$probe" "${program[$which]}" 2>/dev/null |
                sed -n 's/^startup_ms=\([0-9.]*\) peak_rss_kb=\([0-9]*\) ready_ms=\([0-9.]*\) ready_rss_kb=\([0-9]*\)$/\1 \2 \3 \4/p' \
                    >>"$samples/$which"
        done
    done
    for which in nuvelta text bare; do
        if [[ $(wc -l <"$samples/$which") -ne $runs ]]; then
            echo "| start-up, $label | $which did not run cleanly | | |"
            rm -rf "$samples"
            return
        fi
    done
    local -A ms kb
    for which in nuvelta text bare; do
        ms[$which]=$(cut -d' ' -f1 "$samples/$which" | median)
        kb[$which]=$(cut -d' ' -f2 "$samples/$which" | median)
    done
    local ready_ms ready_kb
    ready_ms=$(cut -d' ' -f3 "$samples/nuvelta" | median)
    ready_kb=$(cut -d' ' -f4 "$samples/nuvelta" | median)
    rm -rf "$samples"
    awk -v label="$label" -v runs="$runs" \
        -v ms="${ms[nuvelta]}" -v tms="${ms[text]}" -v bms="${ms[bare]}" \
        -v kb="${kb[nuvelta]}" -v tkb="${kb[text]}" -v bkb="${kb[bare]}" \
        -v rms="$ready_ms" -v rkb="$ready_kb" 'BEGIN {
        t = ms / tms; m = kb / tkb
        printf "| start-up to first frame, %s (%d runs) | %.1f ms (text %.1f ms, bare %.1f ms) | ≤ 1.25 × text | %.2f × text, %.2f × bare, %s |\n",
            label, runs, ms, tms, bms, t, ms / bms, (t <= 1.25 ? "ok" : "MISSED")
        printf "| peak RSS at the first frame, %s | %.1f MB (text %.1f MB, bare %.1f MB) | ≤ 1.15 × text | %.2f × text, %.2f × bare, %s |\n",
            label, kb / 1024, tkb / 1024, bkb / 1024, m, kb / bkb, (m <= 1.15 ? "ok" : "MISSED")
        printf "| every page built, %s | %.1f ms, peak RSS %.1f MB | (none) | %.2f × and %.2f × text |\n",
            label, rms, rkb / 1024, rms / tms, rkb / tkb
    }'
}

QT_QPA_PLATFORM=offscreen "$build/bench/nuvelta_bench" 2>/dev/null
QT_QPA_PLATFORM=offscreen startup_rows offscreen

# On an X server of its own, without a window manager, where Xvfb runs.
if command -v Xvfb >/dev/null; then
    # shellcheck source=ci/lib.sh
    source scripts/ci/lib.sh
    make_work
    if start_xvfb "$work" 1024x768; then
        QT_QPA_PLATFORM=xcb startup_rows Xvfb
    fi
fi
