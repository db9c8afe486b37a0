#include "../DoorCases.h"

// The hammer breaks the thirteen bottles: three on each upper shelf, two on the lower right one, five on
// the floor. Bottles tapped without the hammer in hand stay whole.
static const bool added = addDoorCase({
    .door = 21,
    .nearMiss = {"tap 98 300", "tap 50 210", "wait 1", "tap 98 300", "tap 41 398", "tap 36 120", "tap 49 122",
                 "tap 62 120", "tap 263 120", "tap 277 121", "tap 289 120", "tap 268 205", "tap 285 205",
                 "tap 98 300", "tap 131 300", "tap 163 302", "tap 195 302", "tap 41 398", "tap 229 303"},
    .answer = {"tap 41 398", "tap 229 303", "wait 0.4"},
    .arrowTap = "tap 161 186",
});
