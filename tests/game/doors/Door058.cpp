#include "../DoorCases.h"

// The parts fly as the fixed seed sends them; each tap catches a copy just after it has come in at the
// left edge. Body, arms, scarf and head are caught, then a second body knocks the snowman down, and it
// does not count as a first step: the answer builds it again from the body up to the hat.
static const bool added = addDoorCase({
    .door = 58,
    .nearMiss = {"wait 11", "tap 23 277", "wait 5.2", "tap 23 221", "wait 2.8", "tap 25 159", "wait 4.3",
                 "tap 32 284", "wait 7.4", "tap 28 119"},
    .answer = {"wait 0.6", "tap 24 157", "wait 0.7", "tap 22 86", "wait 5.7", "tap 25 187", "wait 4.5",
               "tap 24 238", "wait 34.8", "tap 22 331", "wait 0.3"},
    .arrowTap = "tap 161 186",
});
