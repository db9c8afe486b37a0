#include "../DoorCases.h"

// Two fingers at once. The left bolt shot down with its leaf shut locks nothing, and a leaf let go half
// open swings shut. Held fully open, the left leaf is not locked by the right bolt, only by its own
// moved at the stop; the right leaf, pulled past its open end and bolted, then opens the way.
static const bool added = addDoorCase({
    .door = 85,
    .nearMiss = {"drag 67 130 67 240", "down 0 150 180", "move 0 120 180", "up 0", "wait 0.5",
                 "down 0 150 180", "move 0 60 180", "down 1 253 130", "move 1 253 240", "up 1",
                 "down 1 67 240", "move 1 67 250", "up 1", "up 0", "wait 0.5"},
    .answer = {"down 0 190 180", "move 0 300 180", "down 1 253 240", "move 1 253 250", "up 1", "up 0",
               "wait 0.6"},
    .arrowTap = "tap 161 190",
});
