#!/bin/sh
# A mosquito whining past: a thin buzzing tone whose pitch wavers, swelling
# as it comes near and fading as it goes.
. "$(dirname "$0")/../lib.sh"
qm_layer wings synth 1.6 sawtooth 610 synth 1.6 sawtooth mix 617 tremolo 5 25 vol 0.3
qm_fx whine wings bend -f 50 0,90,0.25 0.05,-160,0.35 0,120,0.3 0.05,-70,0.3 0,50,0.25 \
    highpass 400 lowpass 6000 fade q 0.35 1.6 0.55
qm_finish whine "$1"
