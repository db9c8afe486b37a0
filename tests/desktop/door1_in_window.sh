#!/usr/bin/env bash
# A real window under a virtual display: from the home screen through the list into door 1, open it,
# take the arrow, then kill the game and find the coins saved.
set -euo pipefail
game=$1
work=$(mktemp -d)
source "$(dirname "$0")/window.sh"

start_game

click() { # x y in the phone's points; the window is 320x480, one pixel a point
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep "${3:-0.4}"
}
sleep 3            # loading and the home screen's fade
click 160 229 1    # play
click 58 98 1.5    # door 1 in the list
click 60 170 1     # the lift call button
click 161 186 1    # the exit arrow
kill -9 "$gamepid"
wait "$gamepid" 2>/dev/null || true
gamepid=""

saved=$(cat "$work/store/Quillmarsh.json" 2>/dev/null || echo "{}")
if ! grep -q '"usersCoins":100' <<<"$saved"; then
    echo "expected 100 coins in the saved game, found: $saved"
    cat "$work/game.log"
    exit 1
fi
echo "door 1 opened in a real window; the saved game holds 100 coins"
