#include "../DoorCases.h"

// Read clockwise from the star, the sums make 7 3 8 9 3. Begun at the wrong tablet the code is a rotation
// of it, and a tap between two keys counts nothing. A key counts when its finger lifts: the 7 is slid off
// before it is let go, and the last 3 is held while the 9 is pressed and let go, so the 9 counts first.
namespace {
const char* const K3 = "tap 199 131";
const char* const K8 = "tap 161 218";
const char* const K9 = "tap 199 218";
} // namespace

static const bool added = addDoorCase({
    .door = 33,
    .nearMiss = {K3, "tap 143 131", "down 1 126 218", "move 1 300 300", "up 1", K3, K8, "down 2 199 131", K9,
                 "wait 0.5"},
    .answer = {"up 2", "wait 0.4"},
    .arrowTap = "tap 161 186",
});
