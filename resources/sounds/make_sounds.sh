#!/usr/bin/env bash
# Makes the app's sound effects and background music from synthesised tones with sox.
# Nothing recorded goes in: every sound is built here from sine, triangle and pluck tones.
#
#   right.wav     two rising chime notes, for a correct answer
#   wrong.wav     a soft low falling "boop", for a wrong answer
#   click.wav     a short soft tick, for button presses
#   game_bgm.ogg  a calm melody over C - Am - F - G, made to loop without a seam
#
# Needs: sox with Ogg Vorbis support (Debian: apt-get install sox libsox-fmt-all).
# Usage: resources/sounds/make_sounds.sh [OUTPUT_FOLDER]   (default: this script's folder)
set -euo pipefail

out_dir="${1:-$(cd "$(dirname "$0")" && pwd)}"
mkdir -p "$out_dir"
command -v sox >/dev/null || { echo "sox is missing: apt-get install sox libsox-fmt-all" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

rate=22050
# -R: repeatable runs (fixed seeds for the pluck noise and dither).
s() { sox -R "$@"; }
# Arithmetic on decimals (awk is always there; bc may not be).
calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }
fmt=(-r "$rate" -c 1 -b 16)

# ---------------------------------------------------------------- effects
# One chime note: a sine with a quieter octave and twelfth above it, a quick
# attack and a long soft decay.  Args: out, freq, seconds.
chime_note() {
    local out=$1 f=$2 len=$3
    s -n "${fmt[@]}" "$work/a.wav" synth "$len" sine "$f"
    s -n "${fmt[@]}" "$work/b.wav" synth "$len" sine "$(calc "$f * 2")"
    s -n "${fmt[@]}" "$work/c.wav" synth "$len" sine "$(calc "$f * 3")"
    s -m -v 1 "$work/a.wav" -v 0.3 "$work/b.wav" -v 0.08 "$work/c.wav" "$out" \
        fade q 0.004 fade l 0 "$len" "$(calc "$len - 0.01")"
}

# right.wav: C6 then E6, the second note starting 0.15 s later; 0.6 s in all.
chime_note "$work/n1.wav" 1046.50 0.45
chime_note "$work/n2.wav" 1318.51 0.45
s "$work/n2.wav" "$work/n2d.wav" pad 0.15
s -m "$work/n1.wav" "$work/n2d.wav" "$work/right.wav" trim 0 0.6 fade q 0 0.6 0.05
s "$work/right.wav" "${fmt[@]}" "$out_dir/right.wav" gain -n -1

# wrong.wav: a gentle falling tone (294 -> 196 Hz), rounded with a triangle an
# octave up so small speakers still carry it, low-passed so it never sounds harsh.
s -n "${fmt[@]}" "$work/w1.wav" synth 0.5 sine 294-196
s -n "${fmt[@]}" "$work/w2.wav" synth 0.5 triangle 588-392
s -m -v 1 "$work/w1.wav" -v 0.25 "$work/w2.wav" "$work/wrong.wav" \
    lowpass 1200 fade h 0.03 0.5 0.25
s "$work/wrong.wav" "${fmt[@]}" "$out_dir/wrong.wav" gain -n -3

# click.wav: a tiny wooden "tock" - a sine falling 1500 -> 900 Hz with a quiet
# octave, a 2 ms attack and a fast decay; 0.08 s.
s -n "${fmt[@]}" "$work/k1.wav" synth 0.08 sine 1500-900
s -n "${fmt[@]}" "$work/k2.wav" synth 0.08 sine 3000-1800
s -m -v 1 "$work/k1.wav" -v 0.15 "$work/k2.wav" "$work/click.wav" \
    fade q 0.002 fade l 0 0.08 0.075
s "$work/click.wav" "${fmt[@]}" "$out_dir/click.wav" gain -n -3

# ---------------------------------------------------------------- music
# 8 bars of 4 beats at 96 beats a minute (20 s): C Am F G, twice.  Each layer
# is rendered a little longer than 20 s; the overhang (the ringing of the last
# notes) is folded back onto the start, so the loop point has no seam.
beat=0.625
bars=8
loop_len=$(calc "$bars * 4 * $beat")
tail_len=2.5
total_len=$(calc "$loop_len + $tail_len")

chords=(C Am F G C Am F G)
declare -A bass=([C]=C3 [Am]=A2 [F]=F2 [G]=G2)
# Broken-chord pattern in eighth notes, one set of tones per chord.
declare -A arp=(
    [C]="C4 G4 E4 G4 C5 G4 E4 G4"
    [Am]="A3 E4 C4 E4 A4 E4 C4 E4"
    [F]="F3 C4 A3 C4 F4 C4 A3 C4"
    [G]="G3 D4 B3 D4 G4 D4 B3 D4"
)
# Melody: "start-beat note beats" per bar.
melody=(
    "0 E5 2|2 D5 1|3 C5 1"
    "0 C5 2|2 E5 1|3 A4 1"
    "0 A4 2|2 C5 1|3 F5 1"
    "0 D5 2|2 B4 1|3 G4 1"
    "0 G5 2|2 E5 1|3 C5 1"
    "0 E5 2|2 C5 1|3 E5 1"
    "0 F5 2|2 E5 1|3 C5 1"
    "0 D5 3|3 B4 1"
)

# Adds one note (a file) at START seconds to the list of a layer.
declare -A layer_files
place() {
    local layer=$1 start=$2 src=$3
    local dst="$work/${layer}_${#placed[@]}.wav"
    s "$src" "$dst" pad "$start"
    placed+=("$dst")
    layer_files[$layer]+="$dst "
}
placed=()

n=0
for ((bar = 0; bar < bars; bar++)); do
    chord=${chords[$bar]}
    bar_start=$(calc "$bar * 4 * $beat")

    # Bass: a plucked root on beats 1 and 3.
    for b in 0 2; do
        f="$work/note$((n++)).wav"
        s -n "${fmt[@]}" "$f" synth 1.6 pluck "${bass[$chord]}" lowpass 600 fade q 0.01 1.6 0.8
        place bass "$(calc "$bar_start + $b * $beat")" "$f"
    done

    # Broken chord: soft plucks in eighth notes.
    i=0
    for tone in ${arp[$chord]}; do
        f="$work/note$((n++)).wav"
        s -n "${fmt[@]}" "$f" synth 0.9 pluck "$tone" lowpass 2500 fade q 0.005 0.9 0.6
        place arp "$(calc "$bar_start + $i * $beat / 2")" "$f"
        i=$((i + 1))
    done

    # Melody: a sine with a little triangle for warmth, soft attack and release.
    IFS='|' read -ra notes <<<"${melody[$bar]}"
    for note in "${notes[@]}"; do
        read -r at tone len <<<"$note"
        dur=$(calc "$len * $beat + 0.35")
        a="$work/m_a.wav"; b="$work/m_b.wav"; f="$work/note$((n++)).wav"
        s -n "${fmt[@]}" "$a" synth "$dur" sine "$tone"
        s -n "${fmt[@]}" "$b" synth "$dur" triangle "$tone"
        s -m -v 1 "$a" -v 0.2 "$b" "$f" fade h 0.06 "$dur" 0.4
        place melody "$(calc "$bar_start + $at * $beat")" "$f"
    done
done

# Mixes a layer's notes onto silence TOTAL_LEN long, at VOLUME.  Notes are mixed
# in groups of 8 (few open files) and scaled down so overlaps never clip; the
# whole piece is normalised at the end.
mix_layer() {
    local layer=$1 volume=$2 out=$3
    local files=(${layer_files[$layer]}) group=() chunks=() k=0
    s -n "${fmt[@]}" "$work/silence.wav" trim 0 "$total_len"
    for f in "${files[@]}"; do
        group+=("$f")
        if ((${#group[@]} == 8)); then
            s -m -v 1 "$work/silence.wav" $(printf -- '-v 0.3 %s ' "${group[@]}") \
                "$work/${layer}_chunk$k.wav" trim 0 "$total_len"
            chunks+=("$work/${layer}_chunk$k.wav"); group=(); k=$((k + 1))
        fi
    done
    if ((${#group[@]} > 0)); then
        s -m -v 1 "$work/silence.wav" $(printf -- '-v 0.3 %s ' "${group[@]}") \
            "$work/${layer}_chunk$k.wav" trim 0 "$total_len"
        chunks+=("$work/${layer}_chunk$k.wav")
    fi
    s -m $(printf -- '-v 1 %s ' "${chunks[@]}") "$out" trim 0 "$total_len" vol "$volume"
}
mix_layer bass 0.55 "$work/bass.wav"
mix_layer arp 0.35 "$work/arp.wav"
mix_layer melody 0.6 "$work/melody.wav"
s -m -v 0.5 "$work/bass.wav" -v 0.5 "$work/arp.wav" -v 0.5 "$work/melody.wav" "$work/long.wav"

# Fold the overhang back onto the start for a seamless loop.
s "$work/long.wav" "$work/body.wav" trim 0 "$loop_len"
s "$work/long.wav" "$work/tail.wav" trim "$loop_len"
s -m -v 0.7 "$work/body.wav" -v 0.7 "$work/tail.wav" "$work/loop.wav"

# Quiet (peak -9 dBFS, well under the effects), no DC, a gentle low-pass,
# and a 10 ms edge fade so the file's ends never click.
s "$work/loop.wav" "$work/loop_n.wav" highpass 40 lowpass 5000 gain -n -9 fade q 0.01 "$loop_len" 0.01
s "$work/loop_n.wav" -r "$rate" -c 1 -C 0 "$out_dir/game_bgm.ogg"

echo "made: right.wav wrong.wav click.wav game_bgm.ogg in $out_dir"
