#!/bin/sh
# An icy spell: glittering high tones sweeping up and trembling, a frosty
# hiss, and crystal sparkles, all in a cold wide space.
. "$(dirname "$0")/../lib.sh"
qm_layer s1 synth 1.4 sine 2100/4200 tremolo 13 80 fade q 0.15 1.4 0.9
qm_layer s2 synth 1.4 sine 3150/6300 tremolo 17 85 fade q 0.25 1.4 0.8
qm_layer s3 synth 1.4 sine 4700/8100 tremolo 23 90 fade q 0.35 1.4 0.7
qm_layer frost synth 1.4 whitenoise vol 0.5 highpass 6500 tremolo 31 70 fade q 0.2 1.4 1.0
qm_partials glint 7350:0.5:0.12 10100:0.3:0.07
qm_partials glint2 5890:0.5:0.15 8800:0.3:0.08
qm_repeat sparkle glint 0.5@0.1 0.4@0.34 0.6@0.55 0.3@0.81 0.2@1.08
qm_repeat sparkle2 glint2 0.5@0.21 0.5@0.46 0.3@0.69 0.2@0.95
qm_mix spell s1:0.35 s2:0.3 s3:0.25 frost:0.2 sparkle:1 sparkle2:1
qm_fx ice spell pad 0 0.4 chorus 0.6 0.9 50 0.4 0.25 2 -t reverb 70 40 100
qm_finish ice "$1"
