#include "../DoorCases.h"

// Each spear slides only the way its point goes: the left one up and out, the right one down to the floor.
static const bool added = addDoorCase({
    .door = 15,
    .nearMiss = {"drag 42 200 42 300", "drag 264 200 264 120", "drag 42 230 42 130", "drag 264 150 264 250",
                 "drag 42 120 42 220", "drag 62 130 62 20", "drag 42 120 42 10", "wait 0.5"},
    .answer = {"drag 264 250 264 390", "wait 0.5"},
    .arrowTap = "tap 162 186",
});
