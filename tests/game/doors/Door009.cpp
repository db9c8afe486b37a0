#include "../DoorCases.h"

// Four hard shakes break the pane; the leaves then open to a tap. Gentle tilts and taps on the glass do
// nothing, and three shakes are one short.
static const bool added = addDoorCase({
    .door = 9,
    .nearMiss = {"tap 161 200", "tilt 0.9 0.8 0", "wait 0.3", "tilt -0.9 -0.9 0", "wait 0.3", "tilt 0 1 0",
                 "wait 0.3", "shake 3", "tap 130 200"},
    .answer = {"shake 1", "tap 130 200"},
    .arrowTap = "tap 161 186",
});
