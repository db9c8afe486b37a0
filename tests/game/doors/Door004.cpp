#include "../DoorCases.h"

// Pictures hang in pairs: the sun on the door gets its twin from the floor.
static const bool added = addDoorCase({
    .door = 4,
    .nearMiss = {"tap 165 167", "tap 65 300", "tap 95 300", "wait 0.8", "tap 165 167"},
    .answer = {"tap 45 398", "tap 165 167", "wait 0.4"},
    .arrowTap = "tap 161 186",
});
