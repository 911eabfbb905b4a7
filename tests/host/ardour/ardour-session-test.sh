#!/usr/bin/env bash
# The plug-in in Ardour, headless: Ardour's VST3 scanner indexes the built
# bundle, one ardour7-lua run creates a session with a MIDI track holding the
# plug-in, sets parameters, rolls the transport, stops and saves; a second run
# loads the session in a fresh process, checks the parameters and saves again.
# The plug-in's stored state must be the same after the reload and hold the
# values that were set.
#
# Usage: ardour-session-test.sh <folder holding "OV-KEVA free.vst3">
# Exits 77 (skipped) when Ardour is not installed.
set -euo pipefail

bundle_dir=${1:?usage: $0 <folder holding the VST3 bundle>}
[ -d "$bundle_dir" ] || { echo "no folder $bundle_dir"; exit 1; }
bundle_dir=$(cd "$bundle_dir" && pwd)   # Ardour's cache knows bundles by absolute path
bundle="$bundle_dir/OV-KEVA free.vst3"
here=$(cd "$(dirname "$0")" && pwd)
ardour_lib=/usr/lib/ardour7
scanner="$ardour_lib/ardour-vst3-scanner"
lua_runner=$(command -v ardour7-lua || true)
step_timeout=${OVKEVA_ARDOUR_TIMEOUT:-120}

if [ ! -x "$scanner" ] || [ -z "$lua_runner" ]; then
    echo "Ardour is not installed (apt-get install ardour): skipped"
    exit 77
fi

[ -d "$bundle" ] || { echo "no bundle at $bundle"; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/ovkeva-ardour-XXXXXX")
trap '[ -n "${OVKEVA_KEEP_WORK:-}" ] || rm -rf "$work"' EXIT

# A copy of the bundle, dated a little in the past: Ardour keeps a scanned
# plug-in only while its cache entry (dated in whole seconds) is not older
# than the module, which a bundle built within the same second would be.
mkdir -p "$work/vst3"
cp -R "$bundle" "$work/vst3/"
find "$work/vst3" -exec touch -h -d "@$(( $(date +%s) - 10 ))" {} +
bundle="$work/vst3/OV-KEVA free.vst3"

# Everything Ardour and the plug-in keep per user goes below the work folder.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
export VST3_PATH="$work/vst3"
mkdir -p "$HOME"
unset DISPLAY WAYLAND_DISPLAY

# Bindings on channel-mode controllers (121 reset controllers, 123 all notes
# off), which Ardour sends at a stop when MIDI reaches the track: they must
# never act (the parameters are checked after the stop). The headless runner
# feeds an empty track no MIDI, so here the bindings only prove harmless.
mkdir -p "$HOME/Orvelin"
cat > "$HOME/Orvelin/OV-KEVA free.ini" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<PROPERTIES>
  <VALUE name="midimapgrid122" val="swing"/>
  <VALUE name="midimapgrid124" val="humanize"/>
</PROPERTIES>
EOF

run() {
    # Bounded in time; no standard input, so a failing script cannot wait at a prompt.
    timeout -k 10 "$step_timeout" "$@" < /dev/null
}

echo "== scanning $bundle"
LD_LIBRARY_PATH="$ardour_lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" run "$scanner" -q -f "$bundle"

session="$work/session"
echo "== creating, playing and saving"
run "$lua_runner" "$here/create-session.lua" "$session" ovkeva
cp "$session/ovkeva.ardour" "$work/first.ardour"

echo "== reloading in a fresh process"
run "$lua_runner" "$here/reload-session.lua" "$session" ovkeva

# The plug-in's state chunk of a session file, decoded.
chunk() {
    sed -n 's:.*<chunk>\(.*\)</chunk>.*:\1:p' "$1" | head -n 1 | base64 -d
}

chunk "$work/first.ardour" > "$work/first.state"
chunk "$session/ovkeva.ardour" > "$work/reloaded.state"

grep -aq '<OVKEVAFREE ' "$work/first.state" || { echo "no plug-in state in the session"; exit 1; }

# Plain values as the plug-in writes them (doubles, "60" or "60.0").
for expected in 'swing="0\.50*"' 'humanize="0\.250*"' 'trk1_note="60(\.0+)?"' 'midithru="1(\.0+)?"' \
                'trkonoff6="0(\.0+)?"'; do
    grep -aEq "$expected" "$work/first.state" || { echo "the stored state lacks $expected"; exit 1; }
done

if ! cmp -s "$work/first.state" "$work/reloaded.state"; then
    echo "the plug-in state differs after the reload"
    exit 1
fi

echo "Ardour session round trip: 1 passed, 0 failed"
