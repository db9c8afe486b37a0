#!/bin/sh
# A quick swish, as of a cloth or a broom stroke: a short bright rush of air
# that falls in pitch.
. "$(dirname "$0")/../lib.sh"
QM_TABLE_VOLUME=1.5
qm_layer air synth 0.28 whitenoise vol 0.5 lowpass 400 lowpass 400
qm_fx band air synth 0.28 sine amod 3400/1300 highpass 600
qm_layer hiss synth 0.28 pinknoise vol 0.5 bandpass 6000 4000h
qm_mix swish band:1 hiss:0.2
qm_fx swipe swish fade q 0.09 0.28 0.18
qm_finish swipe "$1"
