#!/bin/sh
# Fails when a baked sound is clipped or next to silent.
#   audio/check.sh FILE
set -eu
file=$1
stats=$(sox "$file" -n stats 2>&1) || { echo "$file: sox cannot read it" >&2; exit 1; }
peak=$(printf '%s\n' "$stats" | awk 'index($0, "Pk lev dB") == 1 { print $4; exit }')
rms=$(printf '%s\n' "$stats" | awk 'index($0, "RMS lev dB") == 1 { print $4; exit }')
if [ -z "$peak" ] || [ -z "$rms" ]; then
    echo "$file: no level found" >&2
    exit 1
fi
awk -v f="$file" -v p="$peak" -v r="$rms" 'BEGIN {
    if (p == "-inf" || r == "-inf" || r + 0 < -40) { printf "%s: too quiet (RMS %s dB)\n", f, r > "/dev/stderr"; exit 1 }
    if (p + 0 > -0.5) { printf "%s: clipped or too hot (peak %s dBFS)\n", f, p > "/dev/stderr"; exit 1 }
}'
