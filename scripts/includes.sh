#!/usr/bin/env bash
# Checks that each folder of src/ includes only itself and the folders above it in the table of
# docs/architecture.md, apart from the calls that the page lists against the order (from .cpp files
# only), and that only engine/ includes SDL.
set -euo pipefail
cd "$(dirname "$0")/.."

page=docs/architecture.md

# The folders' table: its first column names one or more folders, each ranked below those before it.
mapfile -t order < <(awk '
    /^#+ / { folders = ($0 == "## Folders") }
    folders && /^\| `/ {
        split($0, cells, "|")
        n = split(cells[2], names, ",")
        for (i = 1; i <= n; i++) if (match(names[i], /`[a-z]+\//)) print substr(names[i], RSTART + 1, RLENGTH - 2)
    }' "$page")
# The calls against the order: "from" and "to" cells of the table that follows its heading.
mapfile -t allowed < <(awk '
    /^#+ / { calls = ($0 ~ /^### Calls against the order/) }
    calls && /^\| `/ { split($0, cells, "|"); gsub(/[ `]/, "", cells[2]); gsub(/[ `]/, "", cells[3]); print cells[2] " " cells[3] }' "$page")

if ((${#order[@]} == 0)); then
    echo "$page: no folders' table found" >&2
    exit 1
fi
declare -A rank
for i in "${!order[@]}"; do rank[${order[$i]}]=$i; done
declare -A exception
for pair in "${allowed[@]}"; do exception[$pair]=1; done

status=0
complain() {
    echo "$1" >&2
    status=1
}

for folder in src/*/; do
    folder=${folder#src/}
    folder=${folder%/}
    [[ -v rank[$folder] ]] || complain "src/$folder/ is missing from the folders' table of $page"
done

used=()
while IFS=: read -r file line text; do
    from=${file#src/}
    [[ $text =~ include[[:space:]]*[\"\<]([^\">]+) ]] || continue
    target=${BASH_REMATCH[1]}
    if [[ $text == *'<SDL'* ]]; then
        [[ $from == engine/* ]] || complain "$file:$line: only engine/ includes SDL"
        continue
    fi
    mine=${from%%/*}
    theirs=${target%%/*}
    [[ -v rank[$theirs] && -v rank[$mine] ]] || continue
    ((rank[$theirs] <= rank[$mine])) && continue
    if [[ -v exception["$from $target"] ]]; then
        if [[ $from == *.cpp ]]; then
            used+=("$from $target")
            continue
        fi
        complain "$file:$line: $target is included against the order, which only a .cpp file may do"
        continue
    fi
    complain "$file:$line: $mine/ includes $target, from below it in $page"
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include' src --include='*.h' --include='*.cpp')

# A listed call that the code no longer makes is a stale line of the page.
for pair in "${allowed[@]}"; do
    found=0
    for call in "${used[@]}"; do [[ $call == "$pair" ]] && found=1; done
    ((found)) || complain "$page lists ${pair/ / -> } against the order, but no such include is left"
done

exit "$status"
