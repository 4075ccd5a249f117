#!/usr/bin/env bash
# Builds everything and runs the tests: test.sh [PRESET [CTEST OPTION...]]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-release}

scripts/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "${@:2}"
