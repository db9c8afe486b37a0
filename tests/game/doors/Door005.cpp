#include "../DoorCases.h"

// Turned over, the phone rolls the ball up its tube; held upright or flat, it stays down.
static const bool added = addDoorCase({
    .door = 5,
    .nearMiss = {"tap 78 252", "tilt 0 1 0", "wait 1", "tilt 1 0 0", "wait 1", "tilt 0 -1 0", "wait 0.7",
                 "tilt 0 1 0", "wait 1", "shake 6"},
    .answer = {"tilt 0 -1 0", "wait 1.3"},
    .arrowTap = "tap 158 186",
});
