#!/bin/sh
# Fails when a baked sound is clipped, next to silent, or carries an offset,
# and, unless it is a loop, when it stops while still sounding.
#   audio/check.sh [--loop] FILE
set -eu
loop=0
if [ "${1:-}" = "--loop" ]; then
    loop=1
    shift
fi
file=${1:?usage: check.sh [--loop] FILE}
# The first word of the value on a line of `sox -n stats`: for stereo, the
# overall column.
value() {
    printf '%s\n' "$1" | awk -v label="$2" 'index($0, label) == 1 { sub(label, ""); print $1; exit }'
}
stats=$(sox "$file" -n stats 2>&1) || { echo "$file: sox cannot read it" >&2; exit 1; }
peak=$(value "$stats" "Pk lev dB")
rms=$(value "$stats" "RMS lev dB")
dc=$(value "$stats" "DC offset")
if [ -z "$peak" ] || [ -z "$rms" ] || [ -z "$dc" ]; then
    echo "$file: no level found" >&2
    exit 1
fi
# The level of the last millisecond: a sound that has faded out ends far
# under its peak; one that is cut off ends with a step, heard as a click.
last=-inf
if [ "$loop" = 0 ]; then
    last=$(value "$(sox "$file" -n trim -0.001 stats 2>&1)" "RMS lev dB")
fi
awk -v f="$file" -v p="$peak" -v r="$rms" -v dc="$dc" -v last="$last" 'BEGIN {
    if (p == "-inf" || r == "-inf" || r + 0 < -40) { printf "%s: too quiet (RMS %s dB)\n", f, r > "/dev/stderr"; exit 1 }
    if (p + 0 > -0.5) { printf "%s: clipped or too hot (peak %s dBFS)\n", f, p > "/dev/stderr"; exit 1 }
    if (dc + 0 > 0.005 || dc + 0 < -0.005) { printf "%s: DC offset %s\n", f, dc > "/dev/stderr"; exit 1 }
    if (last != "-inf" && last + 0 > p - 45) {
        printf "%s: still sounding at its end (last ms at %s dB, peak %s dBFS)\n", f, last, p > "/dev/stderr"; exit 1
    }
}'
