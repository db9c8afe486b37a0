#!/bin/sh
# A sword whoosh: a band of rushing air sweeping up in pitch as the blade
# passes, with a thin edge of high hiss.
. "$(dirname "$0")/../lib.sh"
# Low-passed noise shifted up by a rising carrier is a band of noise that rises.
qm_layer air synth 0.55 pinknoise vol 0.5 lowpass 450 lowpass 450
qm_fx band air synth 0.55 sine amod 350/1700 highpass 250
qm_layer edge synth 0.55 whitenoise vol 0.5 highpass 5000
qm_mix blade band:1 edge:0.025
qm_fx whoosh blade fade p 0.3 0.55 0.25
qm_finish whoosh "$1"
