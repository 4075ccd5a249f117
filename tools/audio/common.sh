# shellcheck shell=bash disable=SC2034
# The format, the levels and the meters that baking and checking share.
export LC_ALL=C

readonly rate=44100

# Loudness in dB below full scale: music over its whole length, effects over their loudest moment.
readonly music_level=-24
declare -rA effect_levels=([full]=-17 [soft]=-22)

fail() {
    echo "$*" >&2
    exit 1
}

calc() { awk "BEGIN { printf \"%.10g\n\", $1 }"; }

# Seeded noise and no dither, so that a source always bakes to the same bytes.
sox() { command sox -R -D -V1 "$@"; }

# meter ROW FILE [EFFECT...]: one figure of sox's statistics, over all channels.
meter() {
    command sox -V1 "$2" -n "${@:3}" stats 2>&1 |
        awk -v row="$1" 'index($0, row) == 1 { $0 = substr($0, length(row) + 1); print ($1 == "-inf" ? -200 : $1) }'
}

# The ear hears little of the deepest bass and more of the treble.
readonly ear=(gain -4 highpass 60 treble 4 1500 gain 4)

music_loudness() { meter 'RMS lev dB' "$1" "${@:2}" "${ear[@]}"; }

# The padding lets the meter's 50 ms window settle on clips that are shorter than that.
effect_loudness() { meter 'RMS Pk dB' "$1" pad 0.3 0.3 "${ear[@]}"; }

# write_clip IN OUT GAIN: the game's format, a plain 16-bit WAV.
write_clip() {
    mkdir -p "$(dirname "$2")"
    sox "$1" -b 16 -e signed-integer -t wavpcm "$2" gain "$3"
}

# bar_samples SCORE: the length of a bar, from the M: and Q: fields ("M:6/8", "Q:3/8=140").
bar_samples() {
    awk -F '[:/=]' -v rate=$rate '
        $1 == "M" { bar = $2 / $3 }
        $1 == "Q" { per_minute = $2 / $3 * $4 }
        END { if (!bar || !per_minute) exit 1; printf "%.10g\n", bar / per_minute * 60 * rate }' "$1" ||
        fail "$1: needs a metre and a tempo, such as M:4/4 and Q:1/4=126"
}
