#!/usr/bin/env bash
# Plays every mode with the balance bot and writes the measured table: balance.sh [FILE]
# Without FILE the table replaces the one in docs/balance.md. BRIMVALE_BALANCE_SEEDS sets the seeds a mode (20)
# and BRIMVALE_BALANCE_JOBS the runs at once (6). It fails, after writing, when a figure leaves its bounds.
set -euo pipefail
cd "$(dirname "$0")/.."

table=$(mktemp)
trap 'rm -f "$table"' EXIT
scripts/build.sh release balance-tests
status=0
BRIMVALE_BALANCE_TABLE=$table build/release/tests/balance-tests --gtest_also_run_disabled_tests \
    --gtest_filter=Balance.DISABLED_FullTable || status=$?
[[ -s $table ]] || exit 1

if [[ -n ${1:-} ]]; then
    cp "$table" "$1"
else
    # Between the two marker lines of the page.
    awk -v table="$table" '
        /^<!-- measured -->$/ { print; while ((getline line < table) > 0) print line; skip = 1; next }
        /^<!-- end of measured -->$/ { skip = 0 }
        !skip' docs/balance.md >"$table.page"
    mv "$table.page" docs/balance.md
fi
exit "$status"
