#!/bin/sh
# A low woody "tok": a wood-block pair of modes and a hollow knock of noise.
. "$(dirname "$0")/../lib.sh"
QM_TABLE_VOLUME=0.75
qm_layer low synth 0.2 sine 430 fade h 0.003 0.2 0.19 fade t 0 0.2 0.2
qm_layer mode synth 0.12 sine 1180 fade h 0.003 0.12 0.117 fade l 0 0.12 0.12
qm_layer knock synth 0.02 brownnoise vol 0.5 bandpass 800 500h fade l 0 0.02 0.02
qm_mix tok low:0.6 mode:0.25 knock:0.3
qm_fx used tok pad 0 0.05 reverb 15 50 10
qm_finish used "$1"
