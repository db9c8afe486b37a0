#!/bin/sh
# Another pot smash, a bigger jar: a sharp, bright crack of the glaze first,
# then the body bursting with a low clunk, and a long gritty crumble of
# pieces.  The crack and the burst carry it: on a small speaker the clunk is
# hardly there.
. "$(dirname "$0")/../lib.sh"
qm_layer snap synth 0.003 whitenoise vol 0.5 highpass 2000 fade l 0 0.003 0.003
qm_layer crack synth 0.03 whitenoise vol 0.5 bandpass 3000 2500h fade h 0.0005 0.03 0.03 fade l 0 0.03 0.03
qm_partials glaze 2470:0.4:0.05 3910:0.3:0.035 5380:0.2:0.02
qm_layer clunk synth 0.16 sine 120/70 fade l 0 0.16 0.15
qm_layer burst synth 0.28 pinknoise vol 0.5 bandpass 1100 1200h fade l 0 0.28 0.27
qm_layer crumble synth 0.7 brownnoise vol 0.5 highpass 500 bandpass 1400 1500h tremolo 23 80 tremolo 13.7 70 fade q 0.02 0.7 0.6
qm_layer piece synth 0.03 pinknoise vol 0.5 bandpass 1900 1200h fade h 0.001 0.03 0.03 fade l 0 0.03 0.03
qm_repeat pieces piece 0.7@0.1 0.5@0.16 0.6@0.29 0.35@0.38 0.4@0.52 0.2@0.66 0.15@0.74
qm_at clunk_at clunk 0.035
qm_at burst_at burst 0.035
qm_at crumble_at crumble 0.1
qm_mix jar snap:0.5 crack:0.9 glaze:0.45 clunk_at:0.07 burst_at:1.5 crumble_at:0.6 pieces:1.1
qm_fx smash jar pad 0 0.15 reverb 25 60 30
qm_finish smash "$1"
