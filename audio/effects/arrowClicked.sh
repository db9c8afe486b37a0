#!/bin/sh
# A positive "go on" chime: two bell tones a fourth apart, rising.
. "$(dirname "$0")/../lib.sh"
qm_partials low 1319:0.6:0.35 2638:0.2:0.2 3640:0.1:0.12
qm_partials high 1760:0.6:0.5 3520:0.2:0.3 4857:0.12:0.15
qm_at high_late high 0.09
qm_mix chime low:0.7 high_late:0.8
qm_fx go chime pad 0 0.1 reverb 30 50 40
qm_finish go "$1"
