#!/bin/sh
# A soft pick-up pop: a round tone bubbling up in pitch, no hard edge.
. "$(dirname "$0")/../lib.sh"
qm_layer pop synth 0.09 sine 320/1150 fade q 0.006 0.09 0.07 fade h 0 0.09 0.03 lowpass 3000
qm_layer air synth 0.03 pinknoise vol 0.5 bandpass 1200 800h fade q 0.005 0.03 0.025
qm_mix taken pop:0.8 air:0.12
qm_finish taken "$1"
