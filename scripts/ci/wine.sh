#!/usr/bin/env bash
# Runs a Windows program of the cross build under wine: CMake's emulator for
# the `windows` preset, and what the Windows checks start programs with.
#
#   scripts/ci/wine.sh PROGRAM.exe [ARGUMENTS...]
#
# The wine prefix is build/wine unless WINEPREFIX says otherwise, so the
# checks never touch a prefix of the user's own. Wine needs an X server even
# for a program that shows nothing: without DISPLAY the program runs on a
# private Xvfb of its own (slower: one server per program).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$root/build/wine}
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installers, no prompts: the programs need neither.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# Qt's offscreen platform on Windows draws with the fonts of one folder, and
# finds none unless told which. DejaVu Sans is what the Linux tests draw
# with (fontconfig's "Sans Serif"), so texts measure the same on both.
if [[ -z ${QT_QPA_FONTDIR:-} ]]; then
    fonts=$root/build/wine-fonts
    if [[ ! -d $fonts ]]; then
        mkdir -p "$fonts"
        ln -sf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
            /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$fonts/"
    fi
    export QT_QPA_FONTDIR="Z:${fonts//\//\\}"
fi
# Wine keeps every QT_ variable from Windows programs unless it is spelled
# WINEQT_...; pass on what the caller set (QT_QPA_PLATFORM, QT_SCALE_FACTOR).
for name in $(compgen -e); do
    [[ $name == QT_* ]] && export "WINE$name=${!name}"
done

# The wine server and wine's own helper programs outlive the program by a few
# seconds. Started here apart from the program's output, they do not hold it
# open, so whoever reads that output (CTest) sees its end when the program
# ends, and the next program finds them running.
setsid /usr/lib/wine/wineserver -p5 </dev/null >/dev/null 2>&1 || true
setsid /usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1 || true

if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" /usr/lib/wine/wine64 "$@"
fi
exec /usr/lib/wine/wine64 "$@"
