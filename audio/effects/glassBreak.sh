#!/bin/sh
# Glass breaking: a hard bright crash, then shards tinkling as they scatter,
# high glassy partials ringing briefly at uneven times.
. "$(dirname "$0")/../lib.sh"
QM_TABLE_VOLUME=0.75
qm_layer hit synth 0.03 whitenoise vol 0.5 bandpass 2500 3000h fade l 0 0.03 0.03
qm_layer crash synth 0.3 whitenoise vol 0.5 highpass 3500 fade l 0 0.3 0.29 fade l 0 0.3 0.3
qm_partials a 5230:0.5:0.16 7810:0.3:0.1 11400:0.15:0.06
qm_partials b 4410:0.5:0.2 6620:0.3:0.12 9950:0.2:0.08
qm_partials c 6130:0.5:0.14 8870:0.3:0.09
qm_partials d 3870:0.5:0.22 5790:0.3:0.15 8470:0.2:0.09
qm_partials e 7020:0.5:0.12 10300:0.25:0.07
qm_repeat t1 a 0.8@0.02 0.5@0.29 0.3@0.61 0.15@0.95
qm_repeat t2 b 0.7@0.06 0.5@0.2 0.25@0.52 0.12@0.84
qm_repeat t3 c 0.7@0.11 0.4@0.37 0.2@0.72
qm_repeat t4 d 0.6@0.15 0.35@0.44 0.15@1.02
qm_repeat t5 e 0.6@0.09 0.4@0.25 0.25@0.57 0.12@0.89
qm_mix glass hit:0.8 crash:0.6 t1:1 t2:1 t3:1 t4:1 t5:1
qm_fx broken glass pad 0 0.2 reverb 30 50 40
qm_finish broken "$1"
