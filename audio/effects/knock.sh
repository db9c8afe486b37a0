#!/bin/sh
# Two knocks on a wooden door: each a short low resonant thud of the panel
# with a dry wooden click of the knuckle on top.
. "$(dirname "$0")/../lib.sh"
qm_layer thud synth 0.14 sine 150/85 fade h 0.002 0.14 0.13 fade l 0 0.14 0.12
qm_layer panel synth 0.09 sine 380 fade l 0 0.09 0.09 fade l 0 0.09 0.09
qm_layer grain synth 0.07 sine 720 fade l 0 0.07 0.07 fade l 0 0.07 0.07
qm_layer knuckle synth 0.035 pinknoise vol 0.5 bandpass 1600 1400h fade h 0.0005 0.035 0.034 fade l 0 0.035 0.035
qm_mix one thud:0.7 panel:0.3 grain:0.15 knuckle:1.2
qm_fx two one speed 0.97
qm_at two_at two 0.23
qm_mix knocks one:1 two_at:0.85
qm_fx door knocks pad 0 0.15 lowpass 5000 reverb 25 60 25
qm_finish door "$1"
