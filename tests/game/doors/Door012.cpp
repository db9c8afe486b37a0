#include "../DoorCases.h"

// The unicorn picture, then its slot, then the six outlines on the leaves.
static const bool added = addDoorCase({
    .door = 12,
    .nearMiss = {"tap 135 131", "tap 44 240", "wait 1", "tap 135 131", "wait 0.5", "tap 41 398",
                 "tap 135 131", "tap 135 186", "tap 135 238", "tap 191 131", "tap 191 186", "wait 0.5",
                 "tap 191 214", "tap 170 238", "wait 0.5"},
    .answer = {"tap 191 238", "wait 0.5"},
    .arrowTap = "tap 161 186",
});
