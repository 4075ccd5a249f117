#!/usr/bin/env bash
# Formats the C++ sources, or with --check only reports the ones that need it.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
find src tools tests benchmarks \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -r -n 40 -P "$(nproc)" clang-format "${mode[@]}"
