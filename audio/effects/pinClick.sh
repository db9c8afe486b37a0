#!/bin/sh
# A small pin pressed in: a plastic press click, then a lighter spring-back.
. "$(dirname "$0")/../lib.sh"
QM_TABLE_VOLUME=1.5
qm_layer press synth 0.022 square 1300 lowpass 4500 fade l 0 0.022 0.021 fade l 0 0.022 0.022
qm_layer grit synth 0.006 pinknoise vol 0.5 bandpass 3200 2000h fade t 0 0.006 0.006
qm_layer back synth 0.016 square 1900 lowpass 5000 fade l 0 0.016 0.016 fade l 0 0.016 0.016
qm_at back_late back 0.075
qm_mix pin press:0.5 grit:0.4 back_late:0.25
qm_finish pin "$1"
