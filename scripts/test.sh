#!/usr/bin/env bash
# Builds (incrementally) and runs the whole test suite: unit tests per area,
# the end-to-end VST3 host tests, the GUI checks under Xvfb and a short
# benchmark run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh

build_dir=${OVKEVA_BUILD_DIR:-build}
ctest --test-dir "$build_dir" --output-on-failure --parallel "${OVKEVA_JOBS:-$(nproc)}" "$@"
