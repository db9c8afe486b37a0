#include "../DoorCases.h"

// Six elves on two shelf stacks; the wall's shadows show each one's place.
static const bool added = addDoorCase({
    .door = 2,
    .nearMiss = {"tap 24 110", "tap 73 110", "tap 42 235", "tap 254 170", "tap 303 170", "tap 24 235",
                 "tap 254 110"},
    .answer = {"tap 254 235", "wait 0.3"},
    .arrowTap = "tap 161 186",
});
