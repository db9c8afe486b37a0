# Shared by the effect recipes: a scratch folder, layer rendering and the final
# level and encoding step.  Sourced, not run.
#
# Layers are 32-bit float WAVs at 44.1 kHz mono, so that mixing many of them
# never clips before the last step sets the level.

set -eu

QM_RATE=44100
# Loudness target: the loudest 100 ms of each effect, as played at its table
# volume, sits at this RMS level, so that effects sound alike in level.  The
# peak is capped below full scale to leave the mixer headroom.
QM_LOUDNESS=-16
QM_PEAK_CAP=-1.6
# The volume the game's sound table plays this effect at (a recipe sets it,
# after sourcing this file, when it is not 1).  The game scales the effect by
# it, so the effect is made that much quieter or louder here: every effect is
# heard at about the same level, and the table keeps its numbers.
QM_TABLE_VOLUME=1
# Every effect ends with a fade this long, so that none stops with a step.
QM_TAIL_FADE=0.006

qm_scratch=$(mktemp -d "${TMPDIR:-/tmp}/qm-sound.XXXXXX")
trap 'rm -rf "$qm_scratch"' EXIT
trap 'exit 130' INT TERM

# qm_layer NAME sox-arguments...   -> $qm_scratch/NAME.wav from the null input
# Noise is repeatable: every sox run is seeded the same way (-R).
qm_layer() {
    local name=$1
    shift
    sox -R -n -r "$QM_RATE" -c 1 -e floating-point -b 32 "$qm_scratch/$name.wav" "$@"
}

# qm_fx NAME IN sox-effects...   -> $qm_scratch/NAME.wav processed from IN.wav
qm_fx() {
    local name=$1 src=$2
    shift 2
    sox -R "$qm_scratch/$src.wav" -e floating-point -b 32 "$qm_scratch/$name.wav" "$@"
}

# qm_at NAME IN SECONDS   -> IN delayed by SECONDS of silence
qm_at() {
    qm_fx "$1" "$2" pad "$3"
}

# qm_mix NAME IN:GAIN...   -> the layers summed, each scaled by its gain
qm_mix() {
    local name=$1 args="" item mix=""
    shift
    [ $# -gt 1 ] && mix=-m
    for item in "$@"; do
        args="$args -v ${item#*:} $qm_scratch/${item%%:*}.wav"
    done
    # shellcheck disable=SC2086
    sox -R $mix $args -e floating-point -b 32 "$qm_scratch/$name.wav"
}

# qm_repeat NAME IN GAIN@SECONDS...   -> copies of IN, each scaled and delayed, summed
qm_repeat() {
    local name=$1 src=$2 k=0 parts="" item
    shift 2
    for item in "$@"; do
        k=$((k + 1))
        qm_at "${name}_$k" "$src" "${item#*@}"
        parts="$parts ${name}_$k:${item%@*}"
    done
    # shellcheck disable=SC2086
    qm_mix "$name" $parts
}

# qm_partials NAME FREQ:GAIN:SECONDS...   -> a struck tone: sine partials, each
# with its own gain and ring time, a 2 ms attack and a decay to silence
qm_partials() {
    local name=$1 k=0 parts="" item f g d
    shift
    for item in "$@"; do
        k=$((k + 1))
        f=${item%%:*}
        d=${item##*:}
        g=${item#*:}
        g=${g%:*}
        qm_layer "${name}_p$k" synth "$d" sine "$f" fade h 0.002 "$d" "$d" fade l 0 "$d" "$d"
        parts="$parts ${name}_p$k:$g"
    done
    # shellcheck disable=SC2086
    qm_mix "$name" $parts
}

# qm_stat FILE LABEL   -> the overall value of a three-word line of `sox -n stats`
qm_stat() {
    sox "$1" -n stats 2>&1 | awk -v label="$2" 'index($0, label) == 1 { print $4; exit }'
}

# qm_loudness FILE   -> the highest RMS level, in dB, over any 100 ms of FILE,
# measured after a gentle low cut so that deep thuds are not counted louder
# than they sound.
qm_loudness() {
    sox "$1" -t dat - gain -6 highpass 150 | awk '
        /^;/ { next }
        { x = $2 * $2; i = n % 4410; if (n >= 4410) sum -= ring[i]
          ring[i] = x; sum += x; n++; if (sum > best) best = sum }
        END { w = 4410; if (best <= 0) print -200;
              else printf "%.2f", 6 + 10 * log(best / w) / log(10) }'
}

# qm_finish IN OUT   -> OUT as OGG Vorbis at the common loudness
#
# A short hit whose peak stops it from reaching the target first has its body
# lifted by up to 8 dB under a fast limiter, so that clicks and smashes do not
# sound much quieter than the longer sounds beside them.
qm_finish() {
    local src="$qm_scratch/$1.wav" out=$2 loud pk gain lift got try target
    target=$(awk -v t="$QM_LOUDNESS" -v v="$QM_TABLE_VOLUME" 'BEGIN { printf "%.2f", t - 20 * log(v) / log(10) }')
    # Below 25 Hz nothing is heard, and a phone cannot play it: what lies
    # there (an offset, a slow drift of deep noise) only eats headroom.
    sox -R "$src" -e floating-point -b 32 "$qm_scratch/$1.dc.wav" gain -n -6 highpass 25 highpass 25
    src="$qm_scratch/$1.dc.wav"
    loud=$(qm_loudness "$src")
    pk=$(qm_stat "$src" "Pk lev dB")
    lift=$(awk -v r="$loud" -v p="$pk" -v t="$target" -v c="$QM_PEAK_CAP" \
        'BEGIN { e = (t - r) - (c - p); if (e > 8) e = 8; printf "%.2f", (e > 0.5 ? e : 0) }')
    if [ "$lift" != "0.00" ]; then
        sox -R "$src" -e floating-point -b 32 "$qm_scratch/$1.lifted.wav" gain -n -3 \
            compand 0.0002,0.015 1:-90,"$(awk -v e="$lift" 'BEGIN { print -90 + e }')","$(awk -v e="$lift" 'BEGIN { print -9 - e }')",-9,0,-6 0 -90 0.001
        src="$qm_scratch/$1.lifted.wav"
        loud=$(qm_loudness "$src")
        pk=$(qm_stat "$src" "Pk lev dB")
    fi
    gain=$(awk -v r="$loud" -v p="$pk" -v t="$target" -v c="$QM_PEAK_CAP" \
        'BEGIN { g = t - r; if (p + g > c) g = c - p; printf "%.2f", g }')
    # Vorbis can overshoot the source peak a little: step down until it fits.
    for try in 1 2 3 4; do
        # Trailing near-silence is cut off so that the game's channels free up:
        # after the gain, so that the threshold is the level that is heard.
        sox -R "$src" -e floating-point -b 32 "$qm_scratch/$1.cut.wav" gain "$gain" reverse silence 1 0.002 -75d reverse
        sox -R "$qm_scratch/$1.cut.wav" -r "$QM_RATE" -c 1 -C 6 "$out" fade h 0 -0 "$QM_TAIL_FADE"
        got=$(qm_stat "$out" "Pk lev dB")
        if awk -v g="$got" 'BEGIN { exit !(g <= -1.0) }'; then
            return 0
        fi
        gain=$(awk -v g="$gain" 'BEGIN { printf "%.2f", g - 0.5 }')
    done
    echo "$out: peak $got dBFS stays above -1 dBFS after $try tries" >&2
    return 1
}
