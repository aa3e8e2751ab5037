#!/usr/bin/env bash
# Builds the release program in build/bench-release (the tree the benchmarks
# and the soak use), checks what `cmake --install` lays out, packs the .deb,
# installs it with apt-get as a user would, and runs the real-window check on
# the installed program at scale 1, 1.5 and 2, on screens with room for the
# window and on screens too low for it. Screenshots go to build/screenshots/.
# Run as root on Debian 12: it installs the package and removes it again at
# the end.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
cd "$root"
bash scripts/install-deps.sh

build=$root/build/bench-release
stage=$build/stage
app_id=org.example.Nuvelta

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
    "usr/share/icons/hicolor/48x48/apps/$app_id.png"; do
    [[ -s $stage/$file ]] || fail "cmake --install laid out no $file"
done
file -b "$stage/usr/share/icons/hicolor/48x48/apps/$app_id.png" | grep -q 'PNG image data, 48 x 48' ||
    fail "the 48x48 icon is $(file -b "$stage/usr/share/icons/hicolor/48x48/apps/$app_id.png")"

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
    "usr/share/metainfo/$app_id.metainfo.xml" "usr/share/icons/hicolor/48x48/apps/$app_id.png"; do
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

echo "package: all checks passed; $(basename "$deb") and screenshots in build/screenshots/"
