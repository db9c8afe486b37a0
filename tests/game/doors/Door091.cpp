#include "../DoorCases.h"

// The tablets' digits at their centres, left to right; the ornaments turn 4, 2, 3 and 6 times. The
// near miss takes the last digit past 6 and on round to 5, then sets the others: all right but one.
static const bool added = addDoorCase({
    .door = 91,
    .nearMiss = {"tap 270 330 15", "tap 49 330 14", "tap 130 330 2", "tap 205 330 3"},
    .answer = {"tap 270 330", "wait 0.3"},
    .arrowTap = "tap 173 175",
});
