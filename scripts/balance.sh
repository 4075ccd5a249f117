#!/usr/bin/env bash
# Plays every mode with the balance bot and writes the measured table: balance.sh [FILE [SEEDS]]
# The table goes to FILE (standard output if none), over SEEDS seeds a mode (20 if none).
# It fails, after writing the table, when a figure leaves the bounds that the game keeps.
set -euo pipefail
cd "$(dirname "$0")/.."

file=${1:-}
[[ -n $file ]] && file=$(realpath -m "$file")
scripts/build.sh release balance-tests
BRIMVALE_BALANCE_SEEDS=${2:-20} BRIMVALE_BALANCE_TABLE=$file \
    build/release/tests/balance-tests --gtest_also_run_disabled_tests --gtest_filter=Balance.DISABLED_FullTable
