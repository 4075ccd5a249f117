#!/usr/bin/env bash
# check.sh RESOURCES: measures the baked clip of every source, prints a table, and fails if one is out of bounds.
set -euo pipefail
# shellcheck source=tools/audio/common.sh
source "$(dirname "$0")/common.sh"

(($# == 1)) || fail "usage: $0 RESOURCES"
resources=$1
sources=$(dirname "$0")/../../audio
faults=()

# within WHAT VALUE LOW HIGH
within() {
    (($(calc "($2 >= $3 && $2 <= $4)"))) || faults+=("$clip: $1 is $2, outside $3 to $4")
}

row() { printf '| %-21s | %7s | %4s | %8s | %6s | %6s | %5s | %7s | %6s | %6s | %4s | %5s |\n' "$@"; }

# samples FIRST COUNT: the clip's frames, one a line; a negative FIRST counts from the end.
samples() {
    od -An -v -td2 -w$((2 * channels)) -j $((44 + 2 * channels * ($1 < 0 ? frames + $1 : $1))) \
        -N $((2 * channels * $2)) "$file"
}

# measure CLIP CHANNELS: what holds for music and effects alike. Fails if the clip cannot be read.
measure() {
    clip=$1 channels=$2 file=$resources/$1.wav
    frames=$(soxi -s "$file") || { faults+=("$clip: missing or unreadable") && return 1; }
    seconds=$(printf %.2f "$(calc "$frames / $rate")")
    peak=$(meter 'Pk lev dB' "$file")
    within 'the sample rate' "$(soxi -r "$file")" $rate $rate
    within 'the channel count' "$(soxi -c "$file")" "$channels" "$channels"
    within 'the header size' $(($(stat -c %s "$file") - frames * channels * 2)) 44 44
    within 'the peak' "$peak" -30 -5
}

# voices SCORE: the average pitch (MIDI note) of the highest and of the lowest voice, and the bars with drums.
voices() {
    abc2midi "$1" -o "$work/score.mid" >/dev/null 2>&1 || fail "$1: abc2midi failed"
    midi2abc -f "$work/score.mid" -midigram | awk -v beats="$(awk -F '[:/]' '$1 == "M" { print 4 * $2 / $3 }' "$1")" '
        $1 == "Header" { ticks = $4 * beats }
        NF == 6 && $4 == 10 { drummed[int($1 / ticks)] = 1 }
        NF == 6 && $4 != 10 { count[$4]++; sum[$4] += $5 }
        END {
            high = 0; low = 128
            for (c in count) { mean = sum[c] / count[c]; if (mean > high) high = mean; if (mean < low) low = mean }
            printf "%.1f %.1f %d\n", high, low, length(drummed)
        }'
}

check_music() {
    measure "Music/$(basename "$1" .abc)" 2 || return 0
    local bars loudness seam opening ending melody bass drums
    bars=$(calc "$frames / $(bar_samples "$1")")
    read -r melody bass drums < <(voices "$1")
    loudness=$(music_loudness "$file")
    # The step from the last frame to the first, over the largest step in the 5 ms before it.
    seam=$({ samples -220 220 && samples 0 1; } | awk '
        { if (step > largest) largest = step; step = 0 }
        NR > 1 { for (c = 1; c <= NF; c++) if (($c - last[c]) ^ 2 > step) step = ($c - last[c]) ^ 2 }
        { split($0, last) }
        END { printf "%.2f", sqrt(step / (largest + 1)) }')
    opening=$(music_loudness "$file" trim 0 0.5)
    ending=$(music_loudness "$file" trim -0.5)
    within 'the length' "$seconds" 30 120
    within 'the bar count' "$bars" "${bars%.*}" "${bars%.*}"
    within 'the loudness' "$loudness" $((music_level - 1)) $((music_level + 1))
    within 'the step at the seam' "$seam" 0 1.5
    within 'the loudness of the opening' "$opening" $((music_level - 12)) $((music_level + 6))
    within 'the loudness of the ending' "$ending" $((music_level - 12)) $((music_level + 6))
    # A melody above G4, a bass below E3, and drums in every bar.
    within 'the pitch of the highest voice' "$melody" 67 96
    within 'the pitch of the lowest voice' "$bass" 28 52
    within 'the bars with drums' "$drums" "${bars%.*}" "${bars%.*}"
    row "$clip" "$seconds" "$bars" "$loudness" "$peak" '' "$seam" "$opening" "$ending" "$melody" "$bass" "$drums"
}

check_effect() {
    measure "Sound/$(basename "$1" .sh)" 1 || return 0
    local level loudness edge
    level=${effect_levels[$(awk '$1 == "clip" { print $3 }' "$1")]}
    loudness=$(effect_loudness "$file")
    edge=$({ samples 0 4 && samples -4 4; } | tr -d ' -' | sort -n | tail -n 1)
    within 'the length' "$seconds" 0.05 1
    within 'the loudness' "$loudness" $((level - 1)) $((level + 1))
    within 'the largest sample at either end' "$edge" 0 32
    row "$clip" "$seconds" '' "$loudness" "$peak" "$edge" '' '' '' '' '' ''
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

row clip seconds bars loudness peak edge seam opening ending melody bass drums
row :-- --: --: --: --: --: --: --: --: --: --: --:
for score in "$sources"/music/*.abc; do check_music "$score"; done
for recipe in "$sources"/effects/*.sh; do check_effect "$recipe"; done

# The game loads every clip of these folders, so each must come from a source, and no two may be the same.
for baked in "$resources"/Music/*.wav "$resources"/Sound/*.wav; do
    name=$(basename "$baked" .wav)
    [[ -f $sources/music/$name.abc || -f $sources/effects/$name.sh ]] || faults+=("$baked: has no source")
done
while read -r _ copy; do faults+=("$copy: sounds the same as another clip"); done < <(
    md5sum "$resources"/Music/*.wav "$resources"/Sound/*.wav | sort | uniq -w 32 -D | awk 'seen[$1]++')

((${#faults[@]} == 0)) || fail "$(printf '%s\n' "${faults[@]}")"
