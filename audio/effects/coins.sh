#!/bin/sh
# A few coins jingling: bright inharmonic clinks of small metal discs, one
# falling on another, at uneven moments.
. "$(dirname "$0")/../lib.sh"
QM_TABLE_VOLUME=0.9
qm_partials c1 3150:0.5:0.25 4620:0.35:0.2 6890:0.3:0.15 8410:0.15:0.1
qm_partials c2 3480:0.5:0.3 5210:0.3:0.22 7390:0.25:0.14 9870:0.12:0.08
qm_partials c3 2890:0.5:0.22 4330:0.4:0.18 6370:0.25:0.12
qm_partials c4 3760:0.45:0.28 5830:0.3:0.2 8020:0.2:0.1
qm_layer tap synth 0.004 whitenoise vol 0.5 highpass 4000 fade t 0 0.004 0.004
qm_mix c1t c1:1 tap:0.5
qm_mix c2t c2:1 tap:0.4
qm_repeat jingle c1t 0.9@0 0.6@0.19
qm_repeat jingle2 c2t 0.8@0.07 0.5@0.31
qm_repeat jingle3 c3 0.7@0.12 0.35@0.42
qm_repeat jingle4 c4 0.6@0.24 0.3@0.5
qm_mix all jingle:1 jingle2:1 jingle3:1 jingle4:1
qm_fx coins all reverb 20 50 30
qm_finish coins "$1"
