#!/usr/bin/env bash
# Pictures every screen and popup in each language: pictures.sh [--size WxH] [--lang LANG]... [OUT] [-- NAME...]
# OUT (default build/pictures/WxH) gets a folder per language. Names, after --, take only those pictures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

size=540x960
languages=()
out=
names=()
while (($#)); do
  case $1 in
    --size) size=$2; shift 2 ;;
    --lang) languages+=("$2"); shift 2 ;;
    --) shift; names=("$@"); break ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) out=$1; shift ;;
  esac
done
((${#languages[@]})) || languages=(Korean En Zh Jp)
out=${out:-$root/build/pictures/$size}

"$root/scripts/build.sh" release screen-pictures >/dev/null
mkdir -p "$out"
failed=0
for language in "${languages[@]}"; do
  "$root/build/release/screen-pictures" --out "$out/$language" --lang "$language" --size "$size" "${names[@]}" \
    2>"$out.$language.log" >/dev/null &
done
for job in $(jobs -p); do wait "$job" || failed=1; done
for language in "${languages[@]}"; do
  grep -v '^\[' "$out.$language.log" >&2 || true
  rm -f "$out.$language.log"
done
echo "pictures in $out"
exit $failed
