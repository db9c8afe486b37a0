#include "../DoorCases.h"

// The projector shows the paintings in the round 7 4 1 6 5 8 2 3. The round backwards, and the round
// broken by one wrong painting, leave the door shut; the round begun at the cat (4) opens it, stray taps
// before it notwithstanding.
static const bool added = addDoorCase({
    .door = 36,
    .nearMiss = {"tap 48 185", "tap 48 138", "tap 275 233", "tap 275 90", "tap 275 138", "tap 48 90",
                 "tap 48 233", "tap 275 185", "wait 1.6", "tap 275 185", "tap 48 233", "tap 48 90",
                 "tap 275 138", "tap 275 90", "tap 275 233", "tap 48 138", "tap 275 185"},
    .answer = {"tap 48 233", "tap 48 90", "tap 275 138", "tap 275 90", "tap 275 233", "tap 48 138",
               "tap 48 185", "tap 275 185", "wait 0.5"},
    .arrowTap = "tap 161 175",
});
