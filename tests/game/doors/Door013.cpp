#include "../DoorCases.h"

// The ivy slides aside from the stone button, which must be held until the slab has worn away.
static const bool added = addDoorCase({
    .door = 13,
    .nearMiss = {"tap 161 180", "tap 73 202", "wait 0.5", "drag 80 220 10 220", "tap 73 202", "down 1 73 202",
                 "wait 1.5", "up 1", "wait 2", "down 1 53 202", "wait 3.5", "up 1", "down 1 73 224",
                 "wait 3.5", "up 1"},
    .answer = {"down 1 73 202", "wait 3.2", "up 1"},
    .arrowTap = "tap 161 186",
});
