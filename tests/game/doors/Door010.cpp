#include "../DoorCases.h"

// The mosquito shows at the same places on every run with one seed. Tapped by hand it does nothing;
// with the swatter taken and picked in its slot, three hits open the door.
static const bool added = addDoorCase({
    .door = 10,
    .nearMiss = {"tap 160 200", "wait 0.2", "tap 302 312"},
    .answer = {"tap 160 310", "wait 0.8", "tap 41 398", "wait 1.6", "tap 53 334", "wait 2.9", "tap 84 142",
               "wait 2.9", "tap 128 229"},
    .arrowTap = "tap 161 186",
});
