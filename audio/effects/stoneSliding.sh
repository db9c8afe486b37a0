#!/bin/sh
# A heavy stone slab sliding: a deep rumble under a gritty, uneven grinding
# scrape that catches now and then, about two seconds long, its room ringing
# out at the end.  The brown noise is cut below 40 Hz, where it would only
# drift: nothing there is heard.
. "$(dirname "$0")/../lib.sh"
qm_layer rumble synth 2.1 brownnoise vol 0.5 highpass 40 highpass 40 lowpass 140 tremolo 3 30
qm_layer grind synth 2.1 brownnoise vol 0.5 highpass 120 bandpass 380 400h tremolo 7 60 tremolo 11.3 45
qm_layer scrape synth 2.1 pinknoise vol 0.5 bandpass 1600 1400h tremolo 17.7 70 tremolo 5.1 40
qm_layer catch synth 0.05 brownnoise vol 0.5 highpass 80 bandpass 250 300h fade h 0.005 0.05 0.045
qm_repeat catches catch 0.6@0.37 0.4@0.83 0.7@1.21 0.5@1.64
qm_mix slab rumble:0.12 grind:0.6 scrape:0.8 catches:0.6
qm_fx sliding slab fade q 0.25 2.1 0.45 pad 0 0.35 reverb 20 60 30 fade h 0 2.45 0.3
qm_finish sliding "$1"
