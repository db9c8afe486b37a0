#include "../DoorCases.h"

// The screw (left) and the screwdriver (right) lie on the floor; the bell push is right of the door.
// The push ignores a tap with nothing selected, the screwdriver before the screw, and taps while the screw
// spins in; once it is home, one more tap opens the door.
namespace {
const char* const BOX = "tap 260 185";
const char* const SLOT1 = "tap 41 398";
} // namespace

static const bool added = addDoorCase({
    .door = 49,
    .nearMiss = {BOX, "tap 248 323", "tap 62 339", "wait 1", BOX, SLOT1, BOX, // the screwdriver first
                 "tap 110 398", BOX, SLOT1, BOX, "wait 0.5", BOX, "wait 1"},  // the screw, then the driver
    .answer = {"wait 0.6", BOX, "wait 0.3"},
    .arrowTap = "tap 161 186",
});
