#include "../DoorCases.h"

#include <string>
#include <vector>

// The lanterns at the middles of their glasses: 1 to 4 left of the door, 5 to 8 right of it, each group
// top left, top right, bottom left, bottom right. The sooted ones are 2, 3, 4 and 6.
namespace {
const char* const LAMP[] = {"",           "tap 20 118",  "tap 60 118",  "tap 20 198",
                            "tap 60 198", "tap 250 118", "tap 290 118", "tap 250 198",
                            "tap 290 198"};
} // namespace

// All eight lit, and put out; the answer's groups swapped, and put out; then the answer with one
// cobwebbed lamp lit first and still burning.
static const bool added = addDoorCase({
    .door = 89,
    .nearMiss =
        tapsOf(LAMP, {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 2, 6, 7, 8, 2, 6, 7, 8, 7, 2, 3, 4, 6}),
    .answer = {LAMP[7], "wait 0.4"},
    .arrowTap = "tap 161 166",
});
