#!/bin/sh
# A short sleigh-bell jingle with the opening of the old winter tune
# ("jingle bells, jingle bells, jingle all the way") on a bright bell tone.
. "$(dirname "$0")/../lib.sh"
QM_TABLE_VOLUME=1.3
beat=0.24
# A bell note: fundamental, octave and a glassy upper partial.
bell() {
    qm_partials "$1" "$2:0.6:$3" "$(awk -v f="$2" 'BEGIN { print 2 * f }'):0.25:$3" \
        "$(awk -v f="$2" 'BEGIN { print 3.01 * f }'):0.1:0.15"
}
bell e 659.26 0.5
bell e_long 659.26 0.9
bell g 783.99 0.5
bell c 523.25 0.6
bell d 587.33 0.4
bell e_end 659.26 1.2
# Note starts, in beats: E E E- | E E E- | E G C. D | E---
at() { awk -v b="$1" -v s="$beat" 'BEGIN { print b * s }'; }
qm_repeat tune_e e 0.8@"$(at 0)" 0.8@"$(at 1)" 0.8@"$(at 4)" 0.8@"$(at 5)"
qm_repeat tune_el e_long 0.8@"$(at 2)" 0.8@"$(at 6)"
qm_repeat tune_rest e 0.8@"$(at 8)"
qm_at tune_g g "$(at 9)"
qm_at tune_c c "$(at 10)"
qm_at tune_d d "$(at 11.5)"
qm_at tune_end e_end "$(at 12)"
qm_mix tune tune_e:1 tune_el:1 tune_rest:1 tune_g:0.8 tune_c:0.8 tune_d:0.8 tune_end:0.8
# Sleigh bells: a shake of tiny jingles on every beat, a fuller one on each bar.
qm_layer shake synth 0.14 whitenoise vol 0.5 highpass 5500 bandpass 8000 5000h tremolo 45 90 fade h 0.003 0.14 0.12
qm_partials tinkle 6210:0.4:0.1 7930:0.3:0.08 9470:0.2:0.06
qm_mix jingle shake:0.8 tinkle:0.5
qm_repeat sleigh jingle 0.9@0 0.5@"$(at 1)" 0.6@"$(at 2)" 0.5@"$(at 3)" 0.9@"$(at 4)" 0.5@"$(at 5)" \
    0.6@"$(at 6)" 0.5@"$(at 7)" 0.9@"$(at 8)" 0.5@"$(at 9)" 0.6@"$(at 10)" 0.5@"$(at 11)" 0.9@"$(at 12)" \
    0.4@"$(at 12.5)"
qm_mix both tune:1 sleigh:0.45
qm_fx merry both pad 0 0.2 reverb 30 50 40
qm_finish merry "$1"
