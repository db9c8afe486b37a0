#!/bin/sh
# A crisp UI button click: a bright tick over a breath of hiss and a small body.
. "$(dirname "$0")/../lib.sh"
qm_layer tick synth 0.045 sine 2400 fade h 0.0005 0.045 0.045 fade q 0 0.045 0.045 fade q 0 0.045 0.045
qm_layer hiss synth 0.004 whitenoise vol 0.5 highpass 3000 fade t 0 0.004 0.004
qm_layer body synth 0.014 sine 950 fade l 0 0.014 0.014
qm_mix click tick:0.6 hiss:0.35 body:0.4
qm_finish click "$1"
