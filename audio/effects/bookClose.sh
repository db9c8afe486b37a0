#!/bin/sh
# A book closing: the pages fluttering together, then a soft padded thump of
# the covers meeting.
. "$(dirname "$0")/../lib.sh"
qm_layer flutter synth 0.16 pinknoise vol 0.5 bandpass 2600 3000h tremolo 42 80 fade q 0.1 0.16 0.03
qm_layer pages synth 0.06 pinknoise vol 0.5 bandpass 900 900h fade l 0 0.06 0.06
qm_layer covers synth 0.16 sine 95/55 fade h 0.004 0.16 0.15 fade l 0 0.16 0.15
qm_layer puff synth 0.1 brownnoise vol 0.5 lowpass 400 fade l 0 0.1 0.1
qm_at pages_at pages 0.15
qm_at covers_at covers 0.15
qm_at puff_at puff 0.15
qm_mix book flutter:0.35 pages_at:0.6 covers_at:0.7 puff_at:0.8
qm_fx closed book pad 0 0.1 lowpass 3500 reverb 15 70 15
qm_finish closed "$1"
