#!/usr/bin/env bash
# Starts the Windows program under wine in a real X server with a window
# manager, with Turkish regional settings, and checks it as a Windows user
# would see it:
#   - the window "Nuvelta " with a client area of 356 × 604, as Windows reports
#     it (tests/windows/windowprobe.cpp);
#   - a click on each of the four tabs, with a screenshot of each;
#   - a date picked in tab 1's drop-down calendar, and the eight result fields
#     read back through the clipboard, dates in the tr-TR short format that
#     Windows reports (dd.MM.yyyy);
#   - the about tab's four buttons: what wine's browser is handed;
#   - the notice box of tab 2, whose caption comes from the program file's
#     own name (checked on a renamed copy);
#   - a close through the window manager, after which the program must end
#     with exit code 0.
#
#   scripts/ci/windows-real-window.sh PROGRAM.exe
#
# Screenshots go to $SCREENSHOT_DIR, by default build/screenshots/windows/.
# The addresses the about buttons must open come from the Windows build's
# CMake cache ($NUVELTA_WINDOWS_BUILD, by default build/windows).
set -euo pipefail

if (($# != 1)) || [[ ! -f $1 ]]; then
    echo "usage: $0 PROGRAM.exe" >&2
    exit 2
fi
program=$(realpath "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${NUVELTA_WINDOWS_BUILD:-$root/build/windows}
shots=${SCREENSHOT_DIR:-$root/build/screenshots/windows}
wine=$root/scripts/ci/wine.sh
export WINEPREFIX=${WINEPREFIX:-$root/build/wine}
# Every wine process of the check runs with the Turkish locale: wine writes
# the regional settings of the locale a program starts with into the
# prefix's registry, where the program under test reads them.
export LANG=tr_TR.UTF-8 LC_ALL=tr_TR.UTF-8

work=$(mktemp -d)
mkdir -p "$shots"
rm -f "$shots"/*.png
xvfb_pid='' wm_pid='' app_pid=''
# shellcheck source=xsession.sh
source "$root/scripts/ci/xsession.sh"
trap 'stop_x_session; rm -rf "$work"' EXIT
fail() {
    echo "windows-real-window: FAILED: $*" >&2
    exit 1
}
step() { echo "windows-real-window: $*"; }

start_x_session "$work" 1024x800

# wine's browser is a recorder: what the shell hands on is what it writes.
cat >"$work/browser" <<BROWSER
#!/bin/sh
printf '%s\n' "\$@" >>"$work/opened"
BROWSER
chmod +x "$work/browser"
"$wine" reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$work/browser" /f >/dev/null

# Starts a program under wine and waits for its window; sets app_pid and the
# client area's size and screen position (width height x y).
start() { # program title
    "$wine" "$1" >"$work/program.log" 2>&1 &
    app_pid=$!
    wait_for_window "^$2\$" 60 >/dev/null || fail "no window titled '$2' within 60 seconds"
    sleep 1 # its first paint
    read -r width height x y < <("$wine" "$root/build/windows/windowprobe.exe" "$2" | tr -d '\r')
}
click() { # x y, in the client area
    xdotool mousemove $((x + $1)) $((y + $2)) click 1
    sleep 0.5
}
shoot() { # name
    import -window root -crop "${width}x${height}+$x+$y" +repage "$shots/$1.png"
}
# Closes the window through the window manager (Alt+F4 is openbox's close)
# and checks that the program ends by itself with exit code 0.
close() { # title
    local window
    window=$(wait_for_window "^$1\$" 10) || fail "no window titled '$1' to close"
    xdotool windowactivate --sync "$window"
    sleep 0.2
    xdotool key alt+F4
    for _ in $(seq 100); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail "the program still runs 10 seconds after Alt+F4"
    status=0
    wait "$app_pid" || status=$?
    app_pid=
    ((status == 0)) || fail "the program ended with exit code $status"
}

start "$program" 'Nuvelta '
step "$program: client area ${width}x$height"
[[ $width == 356 && $height == 604 ]] || fail "the client area is ${width}x$height, not 356x604"

# The tab strip is 49 high with four tabs of equal width.
for tab in 1 2 3 4; do
    click $(((2 * tab - 1) * 356 / 8)) 24
    shoot "tab$tab"
    colours=$(identify -format '%k' "$shots/tab$tab.png")
    ((colours >= 16)) || fail "tab $tab shows only $colours colours: nothing drawn?"
done
distinct=$(md5sum "$shots"/tab?.png | awk '{ print $1 }' | sort -u | wc -l)
((distinct == 4)) || fail "the four tabs gave only $distinct different screenshots"

# Tab 1: open the drop-down calendar, go back 45 days with the arrow keys and
# pick that day with Enter.
step "tab 1: picking the day 45 days back"
click 44 24
click 319 139
xdotool key --delay 20 $(printf 'Left %.0s' $(seq 45)) Return
sleep 0.5
picked=$(date -d '-45 days' +%F)
shoot tab1-picked
expected=("6  Hafta  3  gün")
for days in 280 84 168 224 259 280 287; do
    expected+=("$(date -d "$picked +$days days" +%d.%m.%Y)")
done
for row in 0 1 2 3 4 5 6 7; do
    click 238 $((189 + 50 * row))
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    got=$(xclip -o -selection clipboard 2>/dev/null || true)
    [[ $got == "${expected[row]}" ]] ||
        fail "result row $((row + 1)) reads '$got', not '${expected[row]}' (picked $picked)"
done
step "tab 1: the eight results read ${expected[*]}"

# Tab 4: each button hands its address to the shell, which starts the
# browser with it. Wine's browser canonicalises a bare host name with a
# trailing "/".
cache_value() { sed -n "s/^$1:[^=]*=//p" "$build/CMakeCache.txt"; }
click 311 24
click 178 362
click 65 460
click 179 460
click 291 460
want=("http://$(cache_value NUVELTA_WEB_ADDRESS)/" "$(cache_value NUVELTA_INSTAGRAM_URL)"
    "$(cache_value NUVELTA_YOUTUBE_URL)" "$(cache_value NUVELTA_FACEBOOK_URL)")
for _ in $(seq 50); do
    (($(wc -l <"$work/opened" 2>/dev/null || echo 0) >= 4)) && break
    sleep 0.2
done
[[ $(cat "$work/opened" 2>/dev/null) == "$(printf '%s\n' "${want[@]}")" ]] ||
    fail "the browser was handed '$(cat "$work/opened" 2>/dev/null)', not '${want[*]}'"
step "tab 4: the browser was handed ${want[*]}"

close 'Nuvelta '
step "closed through the window manager with exit code 0"

# The notice box's caption is the program file's name: a renamed copy shows
# its own. The copy keeps the files beside it (Qt's translations).
cp -r "$(dirname "$program")" "$work/copy"
mv "$work/copy/$(basename "$program")" "$work/copy/GEBELIK.HESABI.exe"
start "$work/copy/GEBELIK.HESABI.exe" 'Nuvelta '
click 133 24
click 248 224
xdotool type 50 # weeks, above the warning's limit
click 248 268
xdotool type 3 # days
click 178 314
wait_for_window '^Gebelik$' 20 >/dev/null ||
    fail "no notice box titled 'Gebelik' for GEBELIK.HESABI.exe"
shoot notice
xdotool key Return
sleep 0.5
close 'Nuvelta '
step "GEBELIK.HESABI.exe's notice box is titled 'Gebelik'"
step "all checks passed; screenshots in $shots"
