#!/bin/sh
# A short sharp tick, like a small clock's escapement: a dry snap of noise on
# a few bright, inharmonic metal partials, and the lighter tock of the pallet
# 20 ms behind it.  All noise and ring, no tone to hum, so that it never
# passes for the button click.
. "$(dirname "$0")/../lib.sh"
qm_layer snap synth 0.0025 whitenoise vol 0.5 highpass 2500 highpass 2500 fade l 0 0.0025 0.0025
qm_partials ring 3170:0.5:0.16 4890:0.4:0.11 7260:0.3:0.07 9930:0.2:0.04
qm_mix strike snap:0.5 ring:1
qm_fx pallet strike speed 0.85 pad 0.02
qm_mix tick strike:1 pallet:0.6
qm_finish tick "$1"
