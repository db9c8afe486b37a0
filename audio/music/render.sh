#!/bin/sh
# Renders an ABC score to a seamless looping OGG:
#   audio/music/render.sh SCORE.abc OUT.ogg SOUNDFONT.sf2
# The score is played once through the General MIDI synthesiser; the ring-out
# after its last bar is laid over its first bar, so that the file wraps round
# with the reverb and the last notes still sounding, cut exactly on the beat.
set -eu
score=$1
out=$2
font=$3
rate=44100

scratch=$(mktemp -d "${TMPDIR:-/tmp}/qm-music.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
trap 'exit 130' INT TERM

# A bar that does not add up shows as a warning: treat it as an error.
abc2midi "$score" -o "$scratch/score.mid" >"$scratch/abc.log" 2>&1 || { cat "$scratch/abc.log" >&2; exit 1; }
if grep -qi 'warning\|error' "$scratch/abc.log"; then
    cat "$scratch/abc.log" >&2
    exit 1
fi

# Loop length: the bars of the first voice at the metre and tempo of the header.
samples=$(awk -v rate="$rate" '
    /^%/ { next }
    /^M:/ { split(substr($0, 3), m, "/"); num = m[1]; den = m[2]; next }
    /^Q:/ { q = substr($0, 3); split(q, p, "="); split(p[1], u, "/"); unit = u[1] / u[2]; bpm = p[2]; next }
    /^V:/ { voice++; next }
    /^[A-Za-z]:/ { next }
    voice == 1 { n = gsub(/\|/, "|"); bars += n }
    END {
        if (!bars || !bpm || !den) exit 1
        seconds = bars * (num / den) / unit * 60 / bpm
        printf "%d", seconds * rate + 0.5
    }' "$score")

fluidsynth -ni -q -r "$rate" -g 0.6 -F "$scratch/full.wav" "$font" "$scratch/score.mid" >/dev/null
sox -R "$scratch/full.wav" -e floating-point -b 32 "$scratch/body.wav" trim 0 "${samples}s"
sox -R "$scratch/full.wav" -e floating-point -b 32 "$scratch/tail.wav" trim "${samples}s"
sox -R -m -v 1 "$scratch/body.wav" -v 1 "$scratch/tail.wav" "$scratch/loop.wav"

got=$(soxi -s "$scratch/loop.wav")
if [ "$got" -ne "$samples" ]; then
    echo "$score: loop is $got samples, expected $samples" >&2
    exit 1
fi

# Level: peak a little under full scale, stepping down if Vorbis overshoots.
level=-1.5
for try in 1 2 3 4; do
    sox -R "$scratch/loop.wav" -r "$rate" -c 2 -C 5 "$out" gain -n "$level"
    peak=$(sox "$out" -n stats 2>&1 | awk 'index($0, "Pk lev dB") == 1 { print $4; exit }')
    if awk -v p="$peak" 'BEGIN { exit !(p <= -1.0) }'; then
        exit 0
    fi
    level=$(awk -v l="$level" 'BEGIN { print l - 0.5 }')
done
echo "$out: peak $peak dBFS stays above -1 dBFS after $try tries" >&2
exit 1
