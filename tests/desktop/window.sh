# Sourced by the window tests: starts a virtual display and the game on it, in a 320x480 window (one
# pixel a point) playing from the store folder $work/store, and sets $window. The caller sets $game and
# $work; cleanup ends both.
cleanup() {
    kill "${gamepid:-}" "${xpid:-}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_game() {
    # The server picks a free display itself and writes its number once it takes connections, so that
    # runs side by side never share one.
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
}
