#!/usr/bin/env bash
# The long forms of the fault tests, whose short forms run with every test: faults.sh [kills|monkey|fuzz]...
#   kills   the game killed at 200 random moments while it saves in a loop
#   monkey  two hours of game time of random taps, drags and back presses on each of four seeds, under the
#           address and undefined-behaviour sanitizers
#   fuzz    each of the four fuzzers for five minutes (scripts/fuzz.sh)
# With no argument it runs all three. docs/faults.md tells what each shows, with the figures last measured.
set -euo pipefail
cd "$(dirname "$0")/.."

parts=("$@")
((${#parts[@]})) || parts=(kills monkey fuzz)
mkdir -p build/faults

for part in "${parts[@]}"; do
    case $part in
    kills)
        CI=1 scripts/build.sh release saves-tests
        BRIMVALE_KILLS=200 build/release/tests/saves-tests --gtest_filter='KilledSave.*' 2>&1 |
            tee build/faults/kills.log | grep -E 'kills,|OK|FAILED'
        ;;
    monkey)
        CI=1 scripts/build.sh asan playthroughs-tests
        pids=()
        for seed in 1 2 3 4; do
            LSAN_OPTIONS=suppressions=$PWD/cmake/sanitizer-leaks.supp:print_suppressions=0 \
                BRIMVALE_MONKEY_SECONDS=7200 BRIMVALE_MONKEY_SEEDS=$seed \
                build/asan/tests/playthroughs-tests --gtest_filter='Seeds/MonkeyPlay.*' \
                >build/faults/monkey-"$seed".log 2>&1 &
            pids+=($!)
        done
        status=0
        for pid in "${pids[@]}"; do wait "$pid" || status=1; done
        grep -hE '^seed|FAILED|Failure|ERROR' build/faults/monkey-*.log || true
        ((status == 0))
        ;;
    fuzz) scripts/fuzz.sh 300 ;;
    *)
        echo "unknown: $part (kills, monkey or fuzz)" >&2
        exit 2
        ;;
    esac
done
