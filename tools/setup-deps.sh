#!/usr/bin/env bash
# Installs the Debian packages Quillbee needs to build, test and run; installs only what is missing.
set -euo pipefail

# The one list of what the project needs from Debian 12.
PACKAGES=(
  # build
  cmake g++ make pkg-config ninja-build
  libgtest-dev libgmock-dev
  qt6-base-dev qt6-svg-dev libqt6svg6
  # the X11 connection Qt holds: the companion's windows inside the game's
  libxcb1-dev
  # translations: lupdate and lrelease, and CMake's LinguistTools
  qt6-l10n-tools qt6-tools-dev
  libsdl2-dev libsdl2-mixer-dev libfluidsynth-dev libfontconfig-dev
  # make bench: the map and pixel watcher's Xlib
  libx11-dev libxext-dev
  libespeak-ng-dev espeak-ng-data
  libsodium-dev
  # run: the General MIDI SoundFont, the fonts the screens are drawn with, Qt's own translations
  timgm6mb-soundfont fonts-liberation fonts-sil-andika qt6-translations-l10n
  # tests and screenshots: a virtual display, a window manager, a bus for screen readers, input,
  # pictures and sound measurement; GLib's D-Bus for Python, through which the screenshots read
  # the game as a screen reader does
  xvfb xauth openbox dbus-daemon at-spi2-core xdotool imagemagick sox poppler-utils x11-utils
  python3-gi
  # the screen-reader check: Orca speaking through speech-dispatcher into a file
  orca speech-dispatcher python3-pyatspi
  # the software-centre listing: its check, and msgfmt, which merges its translations in
  appstream gettext
  # the menu entry's and the manual pages' checks
  desktop-file-utils man-db
  # make deb: the Debian package built from debian/
  debhelper dpkg-dev
  # make fuzz: clang with its libFuzzer and sanitizer runtimes
  clang libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  SUDO=(sudo -n)
elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
  SUDO=(sudo)
else
  echo "setup: these Debian packages are missing and I cannot install them (not root, no sudo):" >&2
  echo "  apt-get install ${missing[*]}" >&2
  echo "Run that as root, then run make again." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
APT=("${SUDO[@]}" apt-get -o DPkg::Lock::Timeout=600 -y -q)
if ! "${APT[@]}" install --no-install-recommends "${missing[@]}"; then
  "${APT[@]}" update
  "${APT[@]}" install --no-install-recommends "${missing[@]}"
fi
