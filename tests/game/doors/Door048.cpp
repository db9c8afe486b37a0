#include "../DoorCases.h"

// Clocks of 7 (top left), 9 (top right), 10 (bottom left) and 8 (bottom right) steps a turn, to be set 2,
// 4, 6 and 3 steps on. A full turn brings a hand back to the top, three right clocks with the fourth a step
// short or a step past stay shut, and a tap just beside a clock moves nothing.
namespace {
const char* const BL = "tap 45 221";
const char* const BR = "tap 275 221";
} // namespace

static const bool added = addDoorCase({
    .door = 48,
    .nearMiss = {"tap 45 105 3", "tap 66 125 3", "tap 275 241 3",                   // just outside the clocks
                 "tap 45 125 7", "tap 275 125 9", "tap 45 221 10", "tap 275 221 8", // each a full turn
                 "tap 45 125 2", "tap 275 125 4", "tap 45 221 6", // the fourth one step short
                 "tap 275 221 2", BL, "tap 45 221 9"},            // through the set and on
    .answer = {BR, "wait 0.2"},
    .arrowTap = "tap 161 180",
});
