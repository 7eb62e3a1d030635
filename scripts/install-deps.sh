#!/bin/sh
# Installs the Debian 12 packages needed to build, run and test the program.
# Runs as root or through sudo; does nothing when everything is present.
set -eu

PACKAGES="build-essential cmake ninja-build pkg-config git
qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-webengine-dev qt6-webengine-dev-tools
libqt6opengl6-dev libgl-dev libvulkan-dev libxkbcommon-dev
libgtest-dev libgmock-dev googletest
clang libclang-rt-14-dev lintian
binutils python3 rename mmv time
desktop-file-utils appstream man-db dpkg-dev file
xvfb openbox libx11-dev
qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
at-spi2-core python3-pyatspi dbus
libexiv2-dev libpcre2-dev libicu-dev libblkid-dev zlib1g-dev
libtag1-dev libpoppler-cpp-dev libzip-dev
exfat-fuse exfatprogs dosfstools fusefat ntfs-3g procps
sshfs openssh-server openssh-client"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
    SUDO=""
    if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi
