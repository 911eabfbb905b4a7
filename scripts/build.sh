#!/usr/bin/env bash
# Configures and builds the plug-in, the tests and the tools in ./build.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -x scripts/fetch-fonts.sh ]; then
    scripts/fetch-fonts.sh
fi

build_dir=${OVKEVA_BUILD_DIR:-build}
jobs=${OVKEVA_JOBS:-$(nproc)}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build_dir" --parallel "$jobs"
