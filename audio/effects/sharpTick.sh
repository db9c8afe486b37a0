#!/bin/sh
# A short sharp blip: a square-wave tick with a hard edge, like a clock.
. "$(dirname "$0")/../lib.sh"
qm_layer blip synth 0.028 square 1760 fade t 0 0.028 0.02 lowpass 9000
qm_layer edge synth 0.003 whitenoise vol 0.5 highpass 5000
qm_mix tick blip:0.5 edge:0.4
qm_finish tick "$1"
