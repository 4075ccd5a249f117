#!/usr/bin/env bash
# Runs clang-tidy's checks (see .clang-tidy) over src/, or over the files named, with the release build's
# compile commands. Any finding fails it: tidy.sh [FILE...]
set -euo pipefail
cd "$(dirname "$0")/.."

[[ -f build/release/compile_commands.json ]] || cmake --preset release --log-level=WARNING >/dev/null
files=("$@")
((${#files[@]})) || files=("$PWD/src/")
log=build/release/tidy.log
if ! run-clang-tidy -p build/release -j "$(nproc)" -quiet "${files[@]}" >"$log" 2>&1; then
    sed -e 's/\x1b\[[0-9;]*m//g' -e "s|$PWD/||" "$log" | grep -E '(warning|error):' | sort -u >&2
    echo "clang-tidy found the above; the whole output is in $log" >&2
    exit 1
fi
