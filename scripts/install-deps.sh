#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that
# are missing. Run as root on Debian 12.
set -euo pipefail

packages=(
    # build
    cmake g++ make pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 qt6-translations-l10n
    libical-dev
    # tests and benchmarks; PDFs and calendar files read back
    googletest libgtest-dev libbenchmark-dev poppler-utils python3-icalendar
    # fuzzing (libFuzzer and the sanitizers' runtime) and the format check
    clang libclang-rt-14-dev clang-format
    # real-window checks: an X server, a window manager, input and screenshots
    xvfb xauth openbox xdotool x11-utils imagemagick
    # packaging checks
    desktop-file-utils appstream dpkg-dev file
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
