#include "../DoorCases.h"

// The hand starts on the bottom right board, so a tap on the top left one first does nothing. Each board
// is then painted as the water gives it back, the hand turned on to it first; the middle left board goes
// round all six pictures back to its boat, and the bottom left board, last, is one tap short.
static const bool added = addDoorCase({
    .door = 83,
    .nearMiss = {"tap 46 111", "tap 274 231 2", "tap 160 298", "tap 46 111 5", "tap 160 298", "tap 274 111 3",
                 "tap 160 298", "tap 46 171 6", "tap 160 298", "tap 274 171 4", "tap 160 298", "wait 0.3"},
    .answer = {"tap 46 231", "wait 0.3"},
    .arrowTap = "tap 161 190",
});
