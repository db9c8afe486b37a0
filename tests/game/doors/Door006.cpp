#include "../DoorCases.h"

// The cable runs down behind the left plant to a button; the plant rolls aside.
static const bool added = addDoorCase({
    .door = 6,
    .nearMiss = {"tap 74 201", "drag 268 230 300 230", "drag 60 200 0 200", "tap 56 201", "tap 74 183",
                 "tap 93 201"},
    .answer = {"tap 74 201", "wait 0.3"},
    .arrowTap = "tap 161 186",
});
