#!/usr/bin/env bash
# Installs what is missing and builds a preset: build.sh [PRESET [TARGET...]]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-release}
targets=("${@:2}")

scripts/setup.sh
cmake --preset "$preset" --log-level=WARNING ${CI:+-DBRIMVALE_WARNINGS_AS_ERRORS=ON} >/dev/null
cmake --build --preset "$preset" --parallel "$(nproc)" --target "${targets[@]:-all}"
