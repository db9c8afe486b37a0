#include "../DoorCases.h"

// Four red apples for the red-framed digit, five green pears for the green one. With the right digit one
// short, or a tap on the strip of the digit above its touch area, the door stays shut.
static const bool added = addDoorCase({
    .door = 34,
    .nearMiss = {"tap 40 205 4", "tap 272 205 4", "tap 40 179 3", "tap 272 179"},
    .answer = {"tap 272 205"},
    .arrowTap = "tap 162 186",
});
