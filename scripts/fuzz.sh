#!/usr/bin/env bash
# Builds the fuzzers with clang and runs them side by side for SECONDS each: fuzz.sh [SECONDS [TARGET...]]
# Each grows its corpus in build/fuzz/corpus/TARGET from the cases kept in tests/fixtures/fuzz/TARGET, and
# writes any input that breaks it to build/fuzz/found/TARGET. Mend what it finds, then keep the input there.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-300}
targets=("${@:2}")
((${#targets[@]})) || targets=(tables saves envelope richtext)

scripts/setup.sh clang-14 libclang-rt-14-dev
cmake --preset fuzz --log-level=WARNING >/dev/null
cmake --build --preset fuzz --parallel "$(nproc)" --target "${targets[@]/#/fuzz-}"

mkdir -p build/fuzz/tmp
for target in "${targets[@]}"; do
    corpus=build/fuzz/corpus/$target
    found=build/fuzz/found/$target
    mkdir -p "$corpus" "$found"
    options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1
        -artifact_prefix="$found/")
    # The game that the save fuzzer starts lives until the process ends, and so does what its libraries hold.
    [[ $target == saves ]] && options+=(-detect_leaks=0)
    echo "fuzzing $target for $seconds s"
    TMPDIR=$PWD/build/fuzz/tmp build/fuzz/fuzz-"$target" "${options[@]}" "$corpus" tests/fixtures/fuzz/"$target" \
        >build/fuzz/"$target".log 2>&1 &
done

status=0
wait || status=1
for target in "${targets[@]}"; do
    runs=$(grep -ho 'stat::number_of_executed_units: *[0-9]*' build/fuzz/"$target".log | grep -o '[0-9]*$' | head -1)
    found=$(find build/fuzz/found/"$target" -type f | wc -l)
    echo "$target: ${runs:-no} runs, $found inputs that broke it (build/fuzz/$target.log)"
    ((found == 0)) || status=1
done
exit $status
