#include "../DoorCases.h"

// Bottles by their fill: 1 empty (middle), 2 a third (left), 3 two thirds (bench), 4 full (trunk). The
// near miss taps 1, 2, 3, 3, 4, then the fullest first; the answer taps a stray 4 and then 1, 2, 3, 4,
// which opens the door on the fifth tap.
static const bool added = addDoorCase({
    .door = 67,
    .nearMiss = {"tap 168 320", "tap 84 325", "tap 284 257", "tap 284 257", "tap 39 260", "tap 39 260",
                 "tap 284 257", "tap 84 325", "tap 168 320", "tap 160 200"},
    .answer = {"tap 39 260", "tap 168 320", "tap 84 325", "tap 284 257", "tap 39 260", "wait 0.5"},
    .arrowTap = "tap 161 186",
});
