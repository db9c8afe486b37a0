#include "../DoorCases.h"

// The left button's middle is (40, 186), the right one's (274, 186). One left press too many in the
// second run spoils the pattern; the whole pattern pressed after it opens the door.
static const bool added = addDoorCase({
    .door = 64,
    .nearMiss = {"tap 274 186 6", "tap 40 186 6", "tap 274 186 5", "tap 40 186 2", "tap 274 186",
                 "tap 40 186 5"},
    .answer = {"tap 274 186 6", "tap 40 186 5", "tap 274 186 5", "tap 40 186 2", "tap 274 186",
               "tap 40 186 5", "wait 0.3"},
    .arrowTap = "tap 161 189",
});
