#!/bin/sh
# Installs the Debian packages the build, the programs and the tests need.
# As root it installs what is missing; otherwise it names what to install.
set -e
PACKAGES="cmake ninja-build g++ clang libclang-rt-dev libgtest-dev libgmock-dev \
libbenchmark-dev libsdl2-dev libsdl2-image-dev libncurses-dev libpng-dev zlib1g-dev \
libspng-dev libtiff-dev libimagequant-dev \
xvfb xauth x11-utils tmux time imagemagick netpbm python3-pil hyperfine ghostscript \
libfreetype-dev fonts-dejavu-core util-linux \
desktop-file-utils graphviz"
missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ]; then
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q >/dev/null
    apt-get install -y -q $missing >/dev/null
else
    echo "Please install these Debian packages:$missing" >&2
    exit 1
fi
