#!/usr/bin/env bash
# One command on a fresh Debian 12 machine: installs the system packages,
# builds the plug-in, installs the bundle into ~/.vst3 and lets the project's
# VST3 test host load the installed bundle as a DAW would; fails when the
# installed bundle does not load or shows a host anything but what it must.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh

build_dir=${OVKEVA_BUILD_DIR:-build}
bundle="$build_dir/OvKeva_artefacts/Release/VST3/OV-KEVA free.vst3"
target="$HOME/.vst3/OV-KEVA free.vst3"

mkdir -p "$HOME/.vst3"
rm -rf "$target"
cp -r "$bundle" "$target"
echo "Installed: $target"

scripts/host-report.sh "$target"
