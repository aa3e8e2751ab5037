#!/usr/bin/env bash
# Builds the release program in build/bench-release (the tree the benchmarks
# and the soak use), checks what `cmake --install` lays out, packs the .deb,
# installs it with apt-get as a user would, and runs the real-window check on
# the installed program at scale 1, 1.5 and 2, on screens with room for the
# window and on screens too low for it; then opens a saved record as a file
# manager's double-click does. Screenshots go to build/screenshots/.
# Run as root on Debian 12: it installs the package and removes it again at
# the end.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
cd "$root"
bash scripts/install-deps.sh

build=$root/build/bench-release
stage=$build/stage
app_id=org.example.Nuvelta
record_type=application/x-nuvelta+json
record_icon=application-x-nuvelta+json

step "Build (release) in build/bench-release"
cmake --preset bench >/dev/null
cmake --build --preset bench -j2

step "Install into a staging folder"
rm -rf "$stage"
DESTDIR=$stage cmake --install "$build" >/dev/null
for file in usr/bin/Nuvelta \
    "usr/share/applications/$app_id.desktop" \
    "usr/share/metainfo/$app_id.metainfo.xml" \
    "usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "usr/share/icons/hicolor/48x48/apps/$app_id.png" \
    "usr/share/mime/packages/$app_id.xml" \
    "usr/share/icons/hicolor/scalable/mimetypes/$record_icon.svg" \
    "usr/share/icons/hicolor/48x48/mimetypes/$record_icon.png"; do
    [[ -s $stage/$file ]] || fail "cmake --install laid out no $file"
done
for icon in apps/$app_id mimetypes/$record_icon; do
    file -b "$stage/usr/share/icons/hicolor/48x48/$icon.png" | grep -q 'PNG image data, 48 x 48' ||
        fail "the 48x48 icon $icon is $(file -b "$stage/usr/share/icons/hicolor/48x48/$icon.png")"
done

validate() { # prefix: where the desktop entry and metainfo are
    desktop-file-validate "$1/share/applications/$app_id.desktop"
    appstreamcli validate --no-net "$1/share/metainfo/$app_id.metainfo.xml"
}
step "Validate the desktop entry and the metainfo"
validate "$stage/usr"
# Also that the metainfo, the desktop entry and the icons fit together.
appstreamcli validate-tree --no-net "$stage"

step "Pack the .deb"
rm -f "$build"/nuvelta_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/nuvelta_*.deb)
if ((${#debs[@]} != 1)) || [[ ! -f ${debs[0]} ]]; then
    fail "cpack made no single nuvelta .deb"
fi
deb=${debs[0]}
echo "$(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"
# The dependencies come from dpkg-shlibdeps: the Qt libraries the program
# links (not Qt Svg: the build renders the pictures).
for library in libqt6widgets6 libqt6gui6 libqt6core6; do
    dpkg-deb -f "$deb" Depends | grep -q "\b$library\b" || fail "the .deb does not depend on $library"
done
contents=$(dpkg-deb -c "$deb")
for file in usr/bin/Nuvelta "usr/share/applications/$app_id.desktop" \
    "usr/share/metainfo/$app_id.metainfo.xml" "usr/share/icons/hicolor/48x48/apps/$app_id.png" \
    "usr/share/mime/packages/$app_id.xml" \
    "usr/share/icons/hicolor/48x48/mimetypes/$record_icon.png"; do
    grep -q " \./$file\$" <<<"$contents" || fail "the .deb holds no /$file"
done

step "Install the .deb"
installed=
cleanup() {
    if [[ -n $installed ]]; then
        step "Remove the package again"
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq nuvelta >/dev/null || true
    fi
}
trap cleanup EXIT
(cd "$build" && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$(basename "$deb")" >/dev/null)
installed=yes
[[ $(command -v Nuvelta) == /usr/bin/Nuvelta ]] || fail "the package installed no /usr/bin/Nuvelta"
validate /usr

step "Real window: the installed program"
SCREENSHOT_DIR=$root/build/screenshots/installed-x1 bash scripts/ci/real-window.sh /usr/bin/Nuvelta 1
SCREENSHOT_DIR=$root/build/screenshots/installed-x2 bash scripts/ci/real-window.sh /usr/bin/Nuvelta 2
# A laptop's screen at scale 1, where the summary has room beside the window.
SCREENSHOT_DIR=$root/build/screenshots/installed-x1-1366x768 \
    bash scripts/ci/real-window.sh /usr/bin/Nuvelta 1 1366x768
# Screens too low for the window: scale 2 on 1280 × 1024, 150 % on a laptop.
SCREENSHOT_DIR=$root/build/screenshots/installed-x2-1280x1024 \
    bash scripts/ci/real-window.sh /usr/bin/Nuvelta 2 1280x1024
SCREENSHOT_DIR=$root/build/screenshots/installed-x1.5-1366x768 \
    bash scripts/ci/real-window.sh /usr/bin/Nuvelta 1.5 1366x768

# A saved record, as a file manager sees it: the type the package installs
# (the database the shared-mime-info and desktop-file-utils triggers built
# during the install), its icon and Nuvelta as the program that opens it.
step "The saved record's file type"
record_dir=$build/record-check
rm -rf "$record_dir"
mkdir -p "$record_dir"
record=$record_dir/kayit.nuvelta
last_period=$(date -d '-60 days' +%F)
printf '%s\n' '{"format": "nuvelta-pregnancy", "version": 1, "id": "paket-denetimi",' \
    ' "lastPeriod": "'"$last_period"'", "patientName": "Ayşe Yılmaz"}' >"$record"
type_info=$(gio info -a standard::content-type,standard::icon "$record")
grep -q "standard::content-type: $record_type\$" <<<"$type_info" ||
    fail "gio takes $record for $(grep content-type <<<"$type_info"), not $record_type"
grep -q "standard::icon: $record_icon," <<<"$type_info" ||
    fail "gio shows no $record_icon icon for a record: $(grep 'standard::icon' <<<"$type_info")"
# Read whole first: grep -q stops at its match and gio would end on a
# closed pipe.
openers=$(gio mime "$record_type")
grep -q "^Default application for .*: $app_id.desktop\$" <<<"$openers" ||
    fail "Nuvelta does not open $record_type: $openers"
echo "$(basename "$record"): $record_type, opened by $app_id.desktop"

# What a double-click in the file manager does: the desktop entry started
# with the file, which opens in the summary beside the main window.
step "Real window: a saved record opened as the file manager opens it"
make_work
# The package goes too when the script ends, after the X session.
trap 'stop_x_session; rm -rf "$work"; cleanup' EXIT
program_log=$work/program.log
# Room for the summary beside the window.
start_x_session "$work" 1920x1080
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" LC_ALL=tr_TR.UTF-8 LANG=tr_TR.UTF-8 QT_QPA_PLATFORM=xcb \
    gio open "$record" >"$program_log" 2>&1
window=$(wait_for_window '^Nuvelta $' 20) || fail "gio open started no Nuvelta window"
summary=$(wait_for_window '^Gebelik .+zeti .+ kayit\.nuvelta$' 20) ||
    fail "no summary titled with kayit.nuvelta beside the window"
app_pid=$(xdotool getwindowpid "$window")
sleep 0.5
# Where each window is on the screen, left edge and width.
across() { xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /^ *Width:/ { print x, $2 }'; }
read -r main_x main_w < <(across "$window")
read -r sum_x sum_w < <(across "$summary")
((sum_x >= main_x + main_w || sum_x + sum_w <= main_x)) ||
    fail "the summary (${sum_w} wide at x $sum_x) covers the window (${main_w} wide at x $main_x)"
echo "the record opened in the summary: $(xdotool getwindowname "$summary")"
import -window root "$root/build/screenshots/record-opened.png"
xdotool windowactivate --sync "$summary"
# The summary's first field, focused and selected, holds the record's last
# period as the Turkish long date writes it.
echo -n | xclip -selection clipboard
copy=$(copied ctrl+c)
shown=$(LC_ALL=tr_TR.UTF-8 date -d "$last_period" +%-d.%B.%Y)
[[ ${copy#0} == "$shown" ]] || fail "the opened summary's last period reads '$copy', not '$shown'"
xdotool key Escape
sleep 0.3
# Started by gio, not by this shell: its end is seen, its exit code is not.
close_window "$window" 2 || fail "the program still runs after its window was closed"
app_pid=

echo "package: all checks passed; $(basename "$deb") and screenshots in build/screenshots/"
