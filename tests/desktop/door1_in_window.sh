#!/usr/bin/env bash
# A real window under a virtual display: from the home screen through the list into door 1, open it,
# take the arrow, then kill the game and find the coins saved.
set -euo pipefail
game=$1
work=$(mktemp -d)
cleanup() {
    kill "${gamepid:-}" "${xpid:-}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display itself and writes its number once it takes connections, so that runs
# side by side never share one.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xpid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "the virtual display did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(head -1 "$work/display")

SDL_AUDIODRIVER=dummy "$game" --window 320x480 --store "$work/store" >"$work/game.log" 2>&1 &
gamepid=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --name Quillmarsh 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no window appeared"; cat "$work/game.log"; exit 1; }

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
