#!/usr/bin/env bash
# A real window under a virtual display, played with the desktop's stand-ins for a phone: one door for
# each of a drag, a hold, a tilt, a shake, the phone turned over, parked fingers and a finger left down.
# Each door is reached from the home screen through the list, solved, left by its arrow, and found
# completed in the saved game while the game still runs.
set -euo pipefail
game=$1
work=$(mktemp -d)
source "$(dirname "$0")/window.sh"

# Every door unlocked and none completed, so the list opens any of them.
mkdir -p "$work/store"
infos=$(printf '{"unlocked":true},%.0s' $(seq 100))
printf '{"levelInfos":[%s]}\n' "${infos%,}" >"$work/store/Quillmarsh.json"

start_game
xdotool windowmove "$window" 0 0
# With no window manager nothing gives the window the keyboard, and the keys would go nowhere.
xdotool windowfocus --sync "$window"

# All positions are in the phone's points: the window is 320x480, one pixel a point.
at() { xdotool mousemove --window "$window" "$1" "$2"; }
click() {
    at "$1" "$2"
    xdotool click 1
    sleep "${3:-0.4}"
}
rightclick() {
    at "$1" "$2"
    xdotool click 3
    sleep 0.15
}
# The button goes down at the first point, passes through the others in a few steps each, rests, and
# goes up.
drag() {
    at "$1" "$2"
    xdotool mousedown 1
    local x=$1 y=$2
    shift 2
    while [ $# -ge 2 ]; do
        local tx=$1 ty=$2 i
        shift 2
        for i in 1 2 3 4 5; do
            at $((x + (tx - x) * i / 5)) $((y + (ty - y) * i / 5))
            sleep 0.02
        done
        x=$tx y=$ty
    done
    sleep 0.2 # held still, so that the list does not coast on after the release
    xdotool mouseup 1
    sleep 0.2
}
hold_key() { # key seconds
    xdotool keydown "$1"
    sleep "$2"
    xdotool keyup "$1"
}

# From the home screen through the list to door n. The list shows four rows at a time, three doors a row,
# 100 points apart; it is scrolled in steps of the finger until the door's row is near the middle.
open_door() {
    local n=$1 row=$((($1 - 1) / 3)) column=$((($1 - 1) % 3))
    click 160 228 1.2 # play
    local scroll=$((row > 2 ? 100 * row - 200 : 0))
    while [ "$scroll" -gt 0 ]; do
        local step=$((scroll > 420 ? 420 : scroll))
        drag 160 450 160 $((450 - step)) # from just above the bottom mask, which takes its touches
        scroll=$((scroll - step))
    done
    local y=$((row > 2 ? 298 : 98 + 100 * row))
    click $((58 + 102 * column)) "$y" 2
}

saved() { cat "$work/store/Quillmarsh.json" 2>/dev/null || echo "{}"; }
completed() { jq -e ".levelInfos[$(($1 - 1))].completed == true" <<<"$(saved)" >/dev/null 2>&1; }

failed=()
# Waits for door n to be recorded as completed, then takes its arrow and goes back home.
finish() { # door, what it stands for, the arrow's point
    local n=$1
    for _ in $(seq 40); do
        completed "$n" && break
        sleep 0.1
    done
    if completed "$n"; then
        echo "door $n ($2) opened"
    else
        echo "door $n ($2) stayed shut"
        failed+=("$n")
    fi
    sleep 0.6 # the leaves slide out before the arrow answers
    click "$3" "$4" 1.6 # and the next door opens
}
back_home() {
    xdotool key Escape
    sleep 1
}

sleep 4 # loading and the home screen's fade

# A drag: the knocker's ring carried from its nail onto the lion, then a knock.
open_door 3
drag 309 97 240 165 172 234 161 234
click 161 205
finish 3 "a drag" 161 186
back_home

# A hold: the ivy pushed aside, then the stone button held until the slab has worn away.
open_door 13
drag 80 220 10 220
at 73 202
xdotool mousedown 1
sleep 4
xdotool mouseup 1
finish 13 "a hold" 161 186
back_home

# A tilt: the axe splits the logs, the ball goes onto the rail, and the phone leaned right rolls it along.
open_door 20
click 252 140 1
click 41 398 # the axe, from its slot
click 48 180 # onto the logs
click 60 194 # the ball
click 41 398
click 89 77 # onto the rail
hold_key Right 2
finish 20 "a tilt" 161 166
back_home

# A shake: one press of Space shakes hard enough to break the pane; the leaves then open to a tap.
open_door 9
xdotool key space
sleep 0.5
click 130 200
finish 9 "a shake" 161 186
back_home

# The phone turned over: the ball rolls up its tube.
open_door 5
hold_key Up 2
finish 5 "the phone turned over" 158 186
back_home

# Parked fingers: four lamps under parked fingers, the fifth under the left click that puts them all down.
open_door 32
for spot in "40 105" "42 196" "265 105" "267 196"; do rightclick $spot; done
click 161 294 0.6
for spot in "40 105" "42 196" "265 105" "267 196"; do rightclick $spot; done # taken away again
finish 32 "parked fingers" 162 186
# The arrow's eleventh door since the start brings the rating prompt; "Later" goes on into the next door.
click 231 333 2
back_home

# A finger left down: with Shift held, one finger holds each leaf fully open while another shoots its bolt
# down to the stop; letting Shift go lifts both, and the bolted leaf stays open.
open_door 85
xdotool keydown shift
drag 150 180 5 180
drag 67 130 67 240 67 250
xdotool keyup shift
sleep 0.3
xdotool keydown shift
drag 190 180 318 180
drag 253 130 253 240 253 250
xdotool keyup shift
finish 85 "a finger left down" 161 190

kill "$gamepid"
wait "$gamepid" 2>/dev/null || true
gamepid=""

# Each door pays its hundred coins once, when it opens.
if [ ${#failed[@]} -eq 0 ] && ! jq -e '.usersCoins == 700' <<<"$(saved)" >/dev/null; then
    echo "expected 700 coins for the seven doors"
    failed+=("coins")
fi
if [ ${#failed[@]} -gt 0 ]; then
    echo "failed in the window: ${failed[*]}"
    echo "saved game: $(saved)"
    cat "$work/game.log"
    exit 1
fi
echo "all seven doors opened in a real window"
