#!/usr/bin/env bash
# Installs the font packages pinned in package.json / package-lock.json into
# node_modules/ at the repository root, where the build picks them up.
# Does nothing (and needs no network) when the pinned versions are already there.
#
#   scripts/fetch-fonts.sh            install if missing or out of date
#   scripts/fetch-fonts.sh --force    reinstall from the lock file
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

if ! command -v npm >/dev/null 2>&1; then
    echo "fetch-fonts: npm is not installed (Debian: apt-get install npm)" >&2
    exit 1
fi

installed_matches_lock() {
    node -e '
        const fs = require("fs");
        const lock = JSON.parse(fs.readFileSync("package-lock.json", "utf8"));
        for (const [path, entry] of Object.entries(lock.packages || {})) {
            if (!path.startsWith("node_modules/")) continue;
            let installed;
            try { installed = JSON.parse(fs.readFileSync(path + "/package.json", "utf8")); }
            catch (e) { process.exit(1); }
            if (installed.version !== entry.version) process.exit(1);
        }
    ' 2>/dev/null
}

if [[ "${1:-}" != "--force" ]] && installed_matches_lock; then
    echo "fetch-fonts: pinned font packages already installed"
    exit 0
fi

npm ci --ignore-scripts --no-audit --no-fund --prefer-offline
echo "fetch-fonts: font packages installed into node_modules/"
