#!/bin/sh
# A book slapped down flat on a table: a hard, bright slap of the cover (a
# crack of air and the board's short ring), the thud of the table top under
# it, and a small room.  The slap carries it: on a small speaker the thud is
# hardly there.
. "$(dirname "$0")/../lib.sh"
qm_layer crack synth 0.003 whitenoise vol 0.5 highpass 1500 fade l 0 0.003 0.003
qm_layer slap synth 0.03 whitenoise vol 0.5 bandpass 2400 4000h fade h 0.0005 0.03 0.03 fade l 0 0.03 0.03
qm_layer cover synth 0.13 pinknoise vol 0.5 bandpass 1000 900h fade h 0.001 0.13 0.129 fade l 0 0.13 0.13
qm_partials board 690:0.4:0.09 1530:0.35:0.06 2460:0.25:0.04
qm_layer table synth 0.2 sine 115/72 fade h 0.002 0.2 0.19 fade l 0 0.2 0.18
qm_layer boom synth 0.12 brownnoise vol 0.5 lowpass 260 fade l 0 0.12 0.12
qm_mix hit crack:0.3 slap:1.3 cover:1.8 board:0.8 table:0.06 boom:0.08
qm_fx landed hit pad 0 0.25 reverb 35 50 35
qm_finish landed "$1"
