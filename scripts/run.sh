#!/usr/bin/env bash
# Builds the game and plays it. Arguments go to the game; see --help.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/build.sh" release programs
exec "$root/build/release/brimvale" "$@"
