#include "../DoorCases.h"

// Counters at their windows' centres, left column x 135, right x 191. The wall gives 5 2 4 5 (petals,
// cherries, clover leaves, fingers) and 4 8 2 3 (wings, legs, seed leaves, tines). The first counter is
// tapped once round and on to 5; between the columns nothing counts; the last is left one short.
static const bool added = addDoorCase({
    .door = 45,
    .nearMiss = {"tap 135 125 15", "tap 135 163 2", "tap 135 200 4", "tap 135 237 5", "tap 191 125 4",
                 "tap 191 163 8", "tap 191 200 2", "tap 163 237 3", "tap 191 237 2"},
    .answer = {"tap 191 237", "wait 0.4"},
    .arrowTap = "tap 161 175",
});
