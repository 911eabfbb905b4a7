#!/usr/bin/env bash
# Installs every system package the build and the tests need (Debian 12).
# Runs apt-get as root, through sudo when started by a normal user.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config ccache git
    juce-modules-source libconcurrentqueue-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libasound2-dev libfreetype-dev libfontconfig1-dev libx11-dev libxext-dev
    libxinerama-dev libxrandr-dev libxcursor-dev libxcomposite-dev libxrender-dev libxtst-dev
    xvfb xauth openbox unzip xdg-utils
    ardour
)

# Node.js and npm bring the pinned font packages; keep an existing install.
if ! command -v npm >/dev/null 2>&1; then
    packages+=(nodejs npm)
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi

export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${packages[@]}"
