#include "../DoorCases.h"

// The board's number runs the same way each run (the seed is fixed): 1 for two thirds of a second, then
// a second each of 2, 4, 3, 4, 1, 1 and 2. A tap takes a tenth of a second; each one here comes near
// the middle of its second. Three taps while 2 shows take the second lamp round to the top again, a
// stray lamp 4 is taken down and back up, the third lamp goes down two notches: all hang right but the
// second, and the door stays shut until the second lamp drops a notch at the next 2.
static const bool added = addDoorCase({
    .door = 81,
    .nearMiss = {"wait 1", "tap 48 170 3", "wait 0.7", "tap 48 170", "wait 0.9", "tap 48 170 2", "wait 0.8",
                 "tap 48 170 2", "wait 0.8", "tap 48 170 3", "wait 0.2"},
    .answer = {"wait 1", "tap 48 170", "wait 0.3"},
    .arrowTap = "tap 161 200",
});
