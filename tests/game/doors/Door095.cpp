#include "../DoorCases.h"

// The car's grab bar shows at the window's head at first. Pulled half way down, the car leaves the
// door unsolved; pulled on to the bottom, it records the door, and the arrow rides in the window.
static const bool added = addDoorCase({
    .door = 95,
    .nearMiss = {"drag 160 130 160 160"},
    .answer = {"drag 160 150 160 290"},
    .arrowTap = "tap 158 165",
});
