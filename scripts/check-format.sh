#!/usr/bin/env bash
# Fails when a C++ file is not as .clang-format has it. `clang-format-19 -i FILE` mends one.
set -euo pipefail
cd "$(dirname "$0")/.."

find src tests \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format-19 --dry-run --Werror
