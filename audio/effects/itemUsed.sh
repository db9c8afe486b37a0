#!/bin/sh
# A low woody "tok": a wood-block pair of modes and a hollow knock of noise.
. "$(dirname "$0")/../lib.sh"
qm_layer low synth 0.09 sine 430 fade l 0 0.09 0.088 fade l 0 0.09 0.09
qm_layer mode synth 0.05 sine 1180 fade l 0 0.05 0.05 fade l 0 0.05 0.05
qm_layer knock synth 0.02 brownnoise vol 0.5 bandpass 800 500h fade l 0 0.02 0.02
qm_mix tok low:0.6 mode:0.25 knock:0.6
qm_fx used tok pad 0 0.05 reverb 15 50 10
qm_finish used "$1"
