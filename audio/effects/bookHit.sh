#!/bin/sh
# A book slapped down flat on a table: a hard slap of the cover, the thud of
# the table top under it, and a small room.
. "$(dirname "$0")/../lib.sh"
qm_layer slap synth 0.02 whitenoise vol 0.5 bandpass 2400 4000h fade h 0.0005 0.02 0.02 fade l 0 0.02 0.02
qm_layer cover synth 0.07 pinknoise vol 0.5 bandpass 750 700h fade l 0 0.07 0.07
qm_layer table synth 0.2 sine 115/72 fade h 0.002 0.2 0.19 fade l 0 0.2 0.18
qm_layer boom synth 0.12 brownnoise vol 0.5 lowpass 260 fade l 0 0.12 0.12
qm_mix hit slap:1 cover:0.7 table:0.6 boom:0.7
qm_fx landed hit pad 0 0.25 reverb 35 50 35
qm_finish landed "$1"
