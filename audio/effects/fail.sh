#!/bin/sh
# A comic "wrong" sound: two buzzy notes going down, the second sagging
# further with a wobble.  The overdrive clips one side harder than the other,
# which leaves an offset under the buzz: a low cut right after it takes that
# out.
. "$(dirname "$0")/../lib.sh"
qm_layer first synth 0.2 square 311 synth sawtooth mix 313 fade h 0.005 0.2 0.03
qm_layer second synth 0.5 square 233/165 synth 0.5 sawtooth mix 235/166 fade h 0.005 0.5 0.15 tremolo 9 50
qm_at second_at second 0.2
qm_mix buzz first:0.5 second_at:0.55
qm_fx wrong buzz overdrive 8 highpass 60 highpass 60 lowpass 2800 lowpass 4000
qm_finish wrong "$1"
