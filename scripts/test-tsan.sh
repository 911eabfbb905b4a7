#!/usr/bin/env bash
# The state and processor tests built with ThreadSanitizer in ./build-tsan: a
# data race (a state load or save on a host thread against the message
# thread's tree writers, say) fails them. CI runs it after scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -x scripts/fetch-fonts.sh ]; then
    scripts/fetch-fonts.sh
fi

build_dir=${OVKEVA_TSAN_BUILD_DIR:-build-tsan}
jobs=${OVKEVA_JOBS:-$(nproc)}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOVKEVA_SANITIZER=thread
cmake --build "$build_dir" --parallel "$jobs" --target ovkeva_tests_state ovkeva_tests_plugin

export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs" -R '^(state|plugin)\.' "$@"
