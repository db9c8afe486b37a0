#!/bin/sh
# A cheerful rising fanfare as a door swings open: a bright arpeggio up to
# the octave, the top note held with a shimmer.
. "$(dirname "$0")/../lib.sh"
QM_TABLE_VOLUME=2
i=0
for note in C5 E5 G5; do
    i=$((i + 1))
    qm_layer n$i synth 0.3 pluck $note synth triangle mix $note fade h 0.004 0.3 0.2 lowpass 6000
done
qm_layer top synth 0.62 pluck C6 synth square mix C6 synth triangle mix G6 fade h 0.004 0.62 0.35 tremolo 9 35 lowpass 7000
qm_at n2_at n2 0.11
qm_at n3_at n3 0.22
qm_at top_at top 0.33
qm_mix fanfare n1:0.45 n2_at:0.5 n3_at:0.55 top_at:0.7
qm_fx done fanfare pad 0 0.05 reverb 35 50 50
qm_finish done "$1"
