#!/bin/sh
# A leather belt smacking: a short rush of air, then a hard slap of hide
# with a leathery body and a little room around it.
. "$(dirname "$0")/../lib.sh"
qm_layer rush synth 0.07 pinknoise vol 0.5 highpass 1500 fade p 0.06 0.07 0.01
qm_layer slap synth 0.035 whitenoise vol 0.5 bandpass 2300 3200h fade h 0.0005 0.035 0.034 fade l 0 0.035 0.035
qm_layer hide synth 0.13 pinknoise vol 0.5 bandpass 650 500h fade h 0.001 0.13 0.12 fade q 0 0.13 0.13
qm_layer body synth 0.08 sine 200/140 fade l 0 0.08 0.08
qm_at slap_at slap 0.07
qm_at hide_at hide 0.07
qm_at body_at body 0.07
qm_mix belt rush:0.12 slap_at:1 hide_at:1 body_at:0.6
qm_fx smacked belt pad 0 0.2 reverb 30 50 30
qm_finish smacked "$1"
