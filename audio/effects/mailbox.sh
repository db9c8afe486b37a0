#!/bin/sh
# A letter dropping into a metal mailbox: the paper slipping through the
# flap, a tap on the lid, then a clunk that sets the box ringing.
. "$(dirname "$0")/../lib.sh"
qm_layer slip synth 0.13 whitenoise vol 0.5 bandpass 4200 3000h fade q 0.04 0.13 0.06
qm_partials lid 2620:0.4:0.06 4150:0.2:0.04
qm_layer clunk synth 0.09 brownnoise vol 0.5 lowpass 500 fade l 0 0.09 0.09
qm_partials box 430:0.5:0.7 1090:0.45:0.55 1870:0.35:0.45 2730:0.25:0.35 3810:0.15:0.25
qm_at lid_at lid 0.1
qm_at clunk_at clunk 0.2
qm_at box_at box 0.2
qm_mix drop slip:0.25 lid_at:0.5 clunk_at:0.9 box_at:0.7
qm_fx dropped drop pad 0 0.2 reverb 30 70 20
qm_finish dropped "$1"
