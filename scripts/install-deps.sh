#!/usr/bin/env bash
# Installs the Debian packages that are missing: `run` what building and running the program needs,
# `test` (the default) that and what the tests, benchmarks and fuzz targets need.
# No name pins a compiler or library version, so one list serves every Debian release.
set -euo pipefail

# Building the program (qt6-base-dev brings the Qt libraries it runs with; libxcb1-dev the X
# protocol library the window manager's frame and hints are read and set with).
build_packages=(cmake ninja-build g++ qt6-base-dev libxcb1-dev)
# Running it: the condensed face long captions are fitted with, and Qt's native Wayland platform.
runtime_packages=(fonts-dejavu-extra qt6-wayland)
# Tests, benchmarks and fuzz targets: GoogleTest, Google Benchmark, clang with libFuzzer; an X server,
# a window manager and the accessibility bus the front-end tests drive, with the keys a user types
# there; the screen reader Orca with Speech Dispatcher (speech to its dummy output); the tools of
# the file-system tests (loop images of ext4, FAT, exFAT and NTFS, their FUSE drivers where the
# kernel has none, access-control lists).
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev
               xvfb openbox at-spi2-core dbus python3-pyatspi x11-utils xdotool
               orca speech-dispatcher
               util-linux mount e2fsprogs dosfstools exfatprogs ntfs-3g fusefat exfat-fuse acl)
# The other window managers the placement tests run under, each on an X server of its own, and a
# Wayland compositor that runs headless, with XWayland.
test_packages+=(xfwm4 metacity kwin-x11 kwin-style-breeze icewm fluxbox weston xwayland)
# The checks of what `make install` puts in place: the desktop entry's and the metainfo's
# validators, the manual page rendered, and a desktop's launcher of desktop entries (gtk-launch).
test_packages+=(desktop-file-utils appstream man-db groff-base libgtk-3-bin)

case "${1:-test}" in
  run)  packages=("${build_packages[@]}" "${runtime_packages[@]}") ;;
  test) packages=("${build_packages[@]}" "${runtime_packages[@]}" "${test_packages[@]}") ;;
  *)    echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Missing packages: ${missing[*]}. As root run: apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  apt=(sudo "${apt[@]}")
fi
"${apt[@]}" update -q
"${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"
