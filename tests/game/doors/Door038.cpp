#include "../DoorCases.h"

// A ball dropped with the rods at rest is caught by the top one. With the middle rod pushed off to the
// left and the others slid right by only 60 points, the top rod still catches it; 60 points more, and the
// ball falls past all three into the cup.
static const bool added = addDoorCase({
    .door = 38,
    .nearMiss = {"tap 270 314", "tap 35 395", "tap 164 86", "tilt 0 1 0", "wait 1", "tilt 0 0 1",
                 "tilt 1 0 0", "wait 2.2", "tilt -1 0 0", "wait 0.5", "tilt 0 0 1", "tap 270 314",
                 "tap 35 395", "tap 164 86", "tilt 0 1 0", "wait 2", "tilt 0 0 1"},
    .answer = {"tilt -1 0 0", "wait 0.5", "tilt 0 0 1", "tap 270 314", "tap 35 395", "tap 164 86",
               "tilt 0 1 0", "wait 2.5"},
    .arrowTap = "tap 162 175",
});
