#!/usr/bin/env bash
# usage: scripts/sanitize.sh [ctest arguments]
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/, and runs the tests there.
source "$(dirname "$0")/setup.sh"

cmake -S "$root" --preset sanitize
ninja -C "$root/build-sanitize"
ctest --test-dir "$root/build-sanitize" --parallel "$(($(nproc) / 2))" --output-on-failure --no-tests=error "$@"
