#!/usr/bin/env bash
# Loads a VST3 bundle in the project's VST3 test host, as a DAW would, and
# reports what a host sees of it: name, maker, version, buses, MIDI in and
# out, the parameters and whether its audio stays silent. Then checks all of
# that; exits non-zero when the bundle does not load or anything is wrong.
#
#   scripts/host-report.sh [bundle]     (default: the bundle built in ./build)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${OVKEVA_BUILD_DIR:-build}
bundle=${1:-"$build_dir/OvKeva_artefacts/Release/VST3/OV-KEVA free.vst3"}
host="$build_dir/tests/ovkeva_vst3host"

if [ ! -x "$host" ]; then
    echo "host-report: no VST3 test host at $host (scripts/build.sh builds it)" >&2
    exit 1
fi

if [ ! -d "$bundle" ]; then
    echo "host-report: no bundle at $bundle" >&2
    exit 1
fi

echo "What a VST3 host sees of $bundle:"
OVKEVA_VST3_BUNDLE="$bundle" "$host" --report
OVKEVA_VST3_BUNDLE="$bundle" "$host" --gtest_filter='HostIdentity.*' --gtest_brief=1
