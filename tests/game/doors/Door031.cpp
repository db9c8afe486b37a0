#include "../DoorCases.h"

// The playbill shows the green lamp left of the door and the red footlight out. Wrong lamps switched off, and
// a tap just under a lamp, leave the door shut; switching the wrong one on again opens it.
static const bool added = addDoorCase({
    .door = 31,
    .nearMiss = {"tap 76 171", "tap 137 312", "tap 71 312", "tap 37 150", "tap 55 222", "wait 0.5"},
    .answer = {"tap 137 312", "wait 0.4"},
    .arrowTap = "tap 161 186",
});
