#!/usr/bin/env bash
# bake_effect.sh RECIPE OUTPUT: mixes the layers of a recipe into a mono clip.
# A recipe calls the functions below. Times are in seconds, gains in dB, pitches in Hz ("800-200" glides).
# The other glide that sox offers, "800/200", breaks a falling triangle wave.
set -euo pipefail
# shellcheck source=tools/audio/common.sh
source "$(dirname "$0")/common.sh"

(($# == 2)) || fail "usage: $0 RECIPE OUTPUT"
recipe=$1 output=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
layers=()

# clip LENGTH full|soft
clip() {
    length=$1
    level=${effect_levels[$2]:?"$recipe: the level is full or soft"}
}

# layer START GAIN EFFECT...: any sox chain, turned down to leave room for the other layers.
layer() {
    local file=$work/${#layers[@]}.sox
    sox -r $rate -c 1 -n "$file" "${@:3}" gain $(($2 - 18)) pad "$1"
    layers+=(-v 1 "$file")
}

# struck START RING GAIN SYNTH...: starts at once and dies away by 50 dB over RING.
struck() {
    # sox's logarithmic fade falls by 100 dB, so only its first half is used.
    local fall
    fall=$(calc "2 * $2")
    layer "$1" "$3" synth "$2" "${@:4}" pad 0 "$2" fade l 0 "$fall" "$(calc "$fall - 0.001")" fade h 0.003 "$2" 0.01
}

# tone START RING GAIN PITCH [WAVE]
tone() { struck "$1" "$2" "$3" "${5:-sine}" "$4"; }

# bell START RING GAIN PITCH: a tone with overtones that die first.
bell() {
    tone "$@"
    tone "$1" "$(calc "$2 * 0.6")" $(($3 - 13)) $(($4 * 2))
    tone "$1" "$(calc "$2 * 0.3")" $(($3 - 20)) $(($4 * 3))
}

# noise START RING GAIN FILTER...
noise() { struck "$1" "$2" "$3" pinknoise "${@:4}"; }

# swell START LENGTH GAIN SYNTH...: rises for a fifth of its length and falls for the rest.
swell() { layer "$1" "$3" synth "$2" "${@:4}" fade h "$(calc "$2 * 0.2")" "$2" "$(calc "$2 * 0.79")"; }

# shellcheck source=/dev/null
source "$recipe"
[[ -v length ]] || fail "$recipe: needs a line such as 'clip 0.5 full'"

# A silent layer sets the least length, and gives the mixer its second input.
layer 0 0 trim 0 "$length"
sox -m "${layers[@]}" "$work/mix.sox" highpass 35 lowpass 11000 fade h 0.001 "$length" "$(calc "$length / 5")"
write_clip "$work/mix.sox" "$output" "$(calc "$level - ($(effect_loudness "$work/mix.sox"))")"
