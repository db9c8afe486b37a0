#include "../DoorCases.h"

// Read clockwise from the star, the sums make 7 3 8 9 3. Begun at the wrong tablet the code is a rotation of
// it, and a tap between two keys counts nothing; one more 3 completes the last five presses.
namespace {
const char* const K3 = "tap 199 131";
const char* const K7 = "tap 126 218";
const char* const K8 = "tap 161 218";
const char* const K9 = "tap 199 218";
} // namespace

static const bool added = addDoorCase({
    .door = 33,
    .nearMiss = {K3, K7, K3, "tap 143 131", K8, K9, "wait 0.5"},
    .answer = {K3, "wait 0.4"},
    .arrowTap = "tap 161 186",
});
