#include "../DoorCases.h"

// Parts' middles on the floor: (268, 290), (97, 290), (140, 311), (54, 311), (183, 290), (226, 311); on
// the boards: x 36 and 275, y 99, 166 and 228. One shake sample throws nothing, and a part on the wall
// cannot be taken yet. A part let go on another part's outline stays where it lies. With five parts back,
// the sixth let go 12 points above its outline leaves the door shut; moved down onto it, it opens it.
static const bool added = addDoorCase({
    .door = 65,
    .nearMiss = {"shake", "wait 0.5", "drag 36 99 268 290", "shake", "wait 0.6", "drag 268 290 275 99",
                 "wait 0.3", "drag 275 99 36 99", "drag 97 290 36 166", "drag 140 311 36 228",
                 "drag 54 311 275 99", "drag 183 290 275 166", "drag 226 311 275 216", "wait 0.3"},
    .answer = {"drag 275 216 275 228", "wait 0.3"},
    .arrowTap = "tap 162 189",
});
