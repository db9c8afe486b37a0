#!/bin/sh
# A paint brush stroke, there and back: wet bristles swishing over a wall,
# a soft hiss with a fine sticky flutter in it.
. "$(dirname "$0")/../lib.sh"
qm_layer bristles synth 0.95 pinknoise vol 0.5 bandpass 3200 3500h tremolo 27 35
qm_layer wet synth 0.95 brownnoise vol 0.5 bandpass 700 600h tremolo 38 70
qm_mix there_raw bristles:0.7 wet:0.5
qm_fx there there_raw fade q 0.18 0.95 0.6 lowpass 9000
qm_fx back there_raw reverse bandpass 2600 4000h fade t 0.25 0.95 0.55
qm_at back_at back 0.85
qm_mix stroke there:1 back_at:0.8
qm_fx painted stroke reverb 15 50 20
qm_finish painted "$1"
