#!/usr/bin/env bash
# bake_music.sh SCORE SOUNDFONT OUTPUT: plays an ABC score into a seamless stereo loop.
set -euo pipefail
# shellcheck source=tools/audio/common.sh
source "$(dirname "$0")/common.sh"

(($# == 3)) || fail "usage: $0 SCORE SOUNDFONT OUTPUT"
score=$1 soundfont=$2 output=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bar=$(bar_samples "$score")
[[ $bar != *.* ]] || fail "$score: at this tempo a bar is $bar samples long, and must be a whole number"

# abc2midi exits with success even when a bar has the wrong length.
if ! abc2midi "$score" -o "$work/score.mid" >"$work/log" 2>&1 || grep -qE 'Error|Warning' "$work/log"; then
    fail "$score: $(cat "$work/log")"
fi

# The loop ends with the bar in which the last note starts.
beats_per_bar=$(awk -F '[:/]' '$1 == "M" { print 4 * $2 / $3 }' "$score")
bars=$(midi2abc -f "$work/score.mid" -midigram | awk -v beats="$beats_per_bar" '
    $1 == "Header" { ticks = $4 * beats }
    NF == 6 && $1 > last { last = $1 }
    END { print int(last / ticks) + 1 }')
length=$((bars * bar))

# The empty configuration keeps a developer's own synthesizer settings out of the build.
fluidsynth -niq -f /dev/null -r $rate -g 0.3 -O float -C 0 -F "$work/played.wav" \
    -o synth.dynamic-sample-loading=1 -o synth.default-soundfont= -o synth.lock-memory=0 \
    -o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.35 -o synth.reverb.width=0.9 -o synth.reverb.level=0.6 \
    "$soundfont" "$work/score.mid"

# What rings on past the last bar is folded onto the first, just where a second pass would meet it.
sox "$work/played.wav" "$work/whole.sox" highpass 30 fade h 0 -0 0.5
sox "$work/whole.sox" "$work/tail.sox" trim ${length}s
sox -m -v 1 "$work/whole.sox" -v 1 "$work/tail.sox" "$work/loop.sox" trim 0 ${length}s

write_clip "$work/loop.sox" "$output" "$(calc "$music_level - ($(music_loudness "$work/loop.sox"))")"
