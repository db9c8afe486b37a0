#!/bin/sh
# A book closing: the pages fluttering together, then the covers meeting, a
# papery clap of the boards with a soft padded thump under it.  The clap
# carries it: on a small speaker the thump is hardly there.
. "$(dirname "$0")/../lib.sh"
qm_layer flutter synth 0.16 pinknoise vol 0.5 bandpass 2600 3000h tremolo 42 80 fade q 0.1 0.16 0.03
qm_layer pages synth 0.1 pinknoise vol 0.5 bandpass 1100 1200h fade h 0.001 0.1 0.1 fade l 0 0.1 0.1
qm_layer clap synth 0.04 whitenoise vol 0.5 bandpass 1900 2600h fade h 0.0008 0.04 0.039 fade l 0 0.04 0.04
qm_layer covers synth 0.16 sine 95/55 fade h 0.004 0.16 0.15 fade l 0 0.16 0.15
qm_layer puff synth 0.1 brownnoise vol 0.5 lowpass 400 fade l 0 0.1 0.1
qm_at pages_at pages 0.15
qm_at clap_at clap 0.15
qm_at covers_at covers 0.15
qm_at puff_at puff 0.15
qm_mix book flutter:0.9 pages_at:1.8 clap_at:1.1 covers_at:0.05 puff_at:0.1
qm_fx closed book pad 0 0.1 lowpass 5000 reverb 15 70 15
qm_finish closed "$1"
