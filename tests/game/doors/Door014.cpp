#include "../DoorCases.h"

// Tilting left rolls the top ball onto the sun, tilting upside down rolls the middle one up to it; both
// must then stay there for three seconds.
static const bool added = addDoorCase({
    .door = 14,
    .nearMiss = {"tilt 1 0 0", "wait 0.6", "tilt 0 0 1", "wait 3.5", // the top ball alone
                 "tilt 0 -1 0", "wait 0.5", "tilt 0 0 1", "wait 1",  // the middle one short of the sun
                 "tilt 0 -1 0", "wait 0.7", "tilt 0 0 1", "wait 2",  // both there, but not long enough
                 "tilt 0 1 0", "wait 0.5", "tilt 0 0 1", "wait 3"},
    .answer = {"tilt 0 -1 0", "wait 0.5", "tilt 0 0 1", "wait 3.5"},
    .arrowTap = "tap 161 186",
});
