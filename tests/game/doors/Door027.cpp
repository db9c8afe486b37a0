#include "../DoorCases.h"

// The first tap at the bell push takes away the jar in front of it; the second presses the push and the
// dresser goes. Taps on the leaves before that, and jars tapped away, open nothing.
static const bool added = addDoorCase({
    .door = 27,
    .nearMiss = {"tap 54 181", // the jar in front of the push
                 "tap 160 200", "tap 140 120", "tap 262 290", "tap 156 180", "tap 53 290", "tap 160 200",
                 "wait 0.5", "tap 140 200"},
    .answer = {"tap 54 181", "wait 0.4", "tap 190 200"},
    .arrowTap = "tap 162 186",
});
