#!/bin/sh
# Installs what is missing (Debian packages) and builds Vantel into build/.
set -e
cd "$(dirname "$0")/.."

PACKAGES="cmake g++ make pkg-config python3 regina-rexx libregina3-dev libgtk-3-dev \
libx11-dev libxtst-dev libgtest-dev xvfb xdotool x11-apps imagemagick fonts-dejavu-core tk time locales"

missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
fi

# A second locale, for the tests of dates and times shown in the locale's form.
if ! locale -a 2>/dev/null | grep -qi '^de_DE.utf-\?8$'; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    $SUDO locale-gen >/dev/null
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
