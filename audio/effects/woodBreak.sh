#!/bin/sh
# Wood cracking: fibres creaking under strain, then a sharp split and a
# run of splintering crackles over a hollow thunk.
. "$(dirname "$0")/../lib.sh"
QM_TABLE_VOLUME=0.75
qm_layer strain synth 0.32 square 38/55 bandpass 900 700h fade q 0.12 0.32 0.04
qm_layer split synth 0.02 whitenoise vol 0.5 bandpass 1600 2400h fade l 0 0.02 0.02
qm_layer thunk synth 0.12 sine 170/110 fade l 0 0.12 0.12
qm_layer splinter synth 0.018 pinknoise vol 0.5 bandpass 1200 1400h fade h 0.001 0.018 0.018 fade l 0 0.018 0.018
qm_layer fibre synth 0.012 whitenoise vol 0.5 bandpass 2600 1800h fade h 0.001 0.012 0.012 fade l 0 0.012 0.012
qm_repeat splinters splinter 0.8@0.34 0.6@0.37 0.7@0.41 0.45@0.46 0.5@0.5 0.3@0.57 0.25@0.63 0.15@0.71
qm_repeat fibres fibre 0.5@0.35 0.4@0.39 0.35@0.44 0.3@0.53 0.2@0.6 0.1@0.68
qm_at split_at split 0.32
qm_at thunk_at thunk 0.32
qm_mix wood strain:0.35 split_at:1 thunk_at:0.6 splinters:1 fibres:1
qm_fx cracked wood pad 0 0.15 reverb 20 50 20
qm_finish cracked "$1"
