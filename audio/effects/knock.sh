#!/bin/sh
# Two knocks on a wooden door: each the hard rap of a knuckle on the panel (a
# dry snap and a few bright, quickly damped wood modes), over a short low
# resonant thud of the panel, in a small room.  The rap carries it: on a
# small speaker the thud is hardly there.
. "$(dirname "$0")/../lib.sh"
qm_layer thud synth 0.12 sine 150/85 fade h 0.002 0.12 0.11 fade l 0 0.12 0.1
qm_layer panel synth 0.09 sine 380 fade l 0 0.09 0.09 fade l 0 0.09 0.09
qm_layer grain synth 0.07 sine 720 fade l 0 0.07 0.07 fade l 0 0.07 0.07
qm_layer snap synth 0.004 whitenoise vol 0.5 highpass 1200 fade l 0 0.004 0.004
qm_layer knuckle synth 0.05 pinknoise vol 0.5 bandpass 1600 1400h fade h 0.0005 0.05 0.049 fade l 0 0.05 0.05
qm_partials wood 1270:0.5:0.1 1940:0.45:0.07 2830:0.3:0.04
qm_mix one thud:0.1 panel:0.3 grain:0.25 snap:0.7 knuckle:1.2 wood:0.8
qm_fx two one speed 0.97
qm_at two_at two 0.23
qm_mix knocks one:1 two_at:0.85
qm_fx door knocks pad 0 0.15 lowpass 6000 reverb 25 60 25
qm_finish door "$1"
