#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing Quillet need, when any is missing.
set -euo pipefail

packages=(
    cmake g++ make
    libgtest-dev
    qt6-base-dev qt6-base-dev-tools
    # Qt's CMake files look for it (as an optional dependency of Qt GUI) in every folder that finds Qt.
    libxkbcommon-dev
    qt6-svg-dev qt6-charts-dev libqt6opengl6-dev pkg-config libxcb1-dev libx11-dev libxtst-dev xvfb xauth fonts-dejavu-core
    openbox
    # The package and its checks: the manual pages rendered, the .deb checked as Debian would.
    dpkg-dev file desktop-file-utils appstream groff-base lintian
    # The sanitizer build, the fuzz targets and the static checks.
    clang libclang-rt-14-dev clang-tidy-14
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
