#!/usr/bin/env bash
# Plays RUNS whole runs (default 200) in one driver process, from a first start on a fresh data folder, and
# prints the process's resident memory as the runs go: driver-runs.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
    # A first start: which save to keep, then the lobby's three tutorial cards.
    printf 'until btnStart\nwait 3\ntap btnClient\nwait 2\n'
    for _ in 1 2 3; do printf 'tap btnCover\nwait 1\n'; done
    for run in $(seq "$runs"); do
        # The player stands still until the crowd gets it, then takes the payout.
        printf 'tap btnStart\nuntil uiMainCanvas\nuntil OnClickFinished\ntap OnClickFinished\nuntil btnStart\nwait 2\n'
        # From the fifth game on, every third one ends with an advertisement.
        if ((run >= 5 && (run - 5) % 3 == 0)); then printf 'wait 6\ntap btnClose\nuntil btnStart\nwait 1\n'; fi
    done
} >"$work/runs.txt"

build/release/brimvale-drive --data-dir "$work/data" "$work/runs.txt" &
driver=$!
echo "seconds rss-kB hits"
start=$SECONDS
while kill -0 "$driver" 2>/dev/null; do
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$driver/status" 2>/dev/null || true)
    hits=$(grep -c 'OnColliderEnter' "$work/data/log.txt" 2>/dev/null || true)
    [[ -n $rss ]] && echo "$((SECONDS - start)) $rss $hits"
    sleep 1
done
wait "$driver"
