#!/bin/sh
# A clay pot smashing: a dull body thump, the crash of fired clay and a few
# heavy shards clattering down after it.
. "$(dirname "$0")/../lib.sh"
qm_layer thump synth 0.1 brownnoise vol 0.5 lowpass 350 fade l 0 0.1 0.1
qm_layer crash synth 0.4 pinknoise vol 0.5 bandpass 1700 1800h fade h 0.002 0.4 0.39 fade q 0 0.4 0.4
qm_partials ring 2150:0.3:0.1 3320:0.2:0.07
qm_layer shard synth 0.035 pinknoise vol 0.5 bandpass 2600 1500h fade h 0.001 0.035 0.035 fade l 0 0.035 0.035
qm_layer chip synth 0.025 pinknoise vol 0.5 bandpass 3600 1800h fade h 0.001 0.025 0.025 fade l 0 0.025 0.025
qm_repeat shards shard 0.6@0.13 0.45@0.21 0.5@0.33 0.3@0.47
qm_repeat chips chip 0.4@0.17 0.35@0.27 0.25@0.4 0.2@0.58
qm_mix pot thump:0.8 crash:0.8 ring:0.4 shards:1 chips:1
qm_fx smash pot pad 0 0.15 reverb 20 50 30
qm_finish smash "$1"
