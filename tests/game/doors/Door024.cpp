#include "../DoorCases.h"

// Six wheels to read 2 4 5 and 6 3 0: taps at the wheels' centres.
namespace {
const char* const W6 = "tap 293 301";
} // namespace

static const bool added = addDoorCase({
    .door = 24,
    .nearMiss = {"tap 28 283 2",  // just above the first wheel
                 "tap 46 301 2",  // between the first two wheels
                 "tap 28 320 10", // just below the first wheel
                 W6,              // the last wheel read 0 already: now it reads 1
                 "tap 28 301 2", "tap 68 301 4", "tap 108 301 5", "tap 213 301 6", "tap 253 301 3"},
    .answer = {"tap 293 301 9"},
    .arrowTap = "tap 159 186",
});
