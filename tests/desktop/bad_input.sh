#!/usr/bin/env bash
# Wrong flags, impossible window sizes and a machine with no display: one clear line and a failing exit.
set -uo pipefail
game=$1
failures=0
check() { # description, then the command's environment and arguments
    local what=$1
    shift
    local out status
    out=$(env "$@" 2>&1 >/dev/null)
    status=$?
    local lines
    lines=$(printf '%s' "$out" | grep -c '')
    if [ "$status" -eq 0 ] || [ "$lines" -ne 1 ]; then
        echo "FAIL $what: exit $status, $lines lines: $out"
        failures=$((failures + 1))
    else
        echo "ok   $what: $out"
    fi
}
check "unknown flag" DISPLAY= "$game" --bogus
check "window not WxH" DISPLAY= "$game" --window tall
check "window too small" DISPLAY= "$game" --window 10x10
check "window too large" DISPLAY= "$game" --window 90000x90000
check "no display" DISPLAY= WAYLAND_DISPLAY= "$game"
[ "$failures" -eq 0 ]
