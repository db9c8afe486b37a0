#include "../DoorCases.h"

// The weights are tapped just under the beam, where each shows at every depth. The clocks read 4, 3, 1,
// 4, 3, 4 and 2: the last weight one notch short keeps the door shut, and so does a full turn of the
// first weight through all five notches back to its own; the last notch opens it.
static const bool added = addDoorCase({
    .door = 61,
    .nearMiss = {"tap 28 78 4", "tap 73 78 3", "tap 117 78", "tap 162 78 4", "tap 205 78 3", "tap 249 78 4",
                 "tap 294 78", "wait 0.4", "tap 28 78 5", "wait 0.4"},
    .answer = {"tap 294 78", "wait 0.3"},
    .arrowTap = "tap 162 190",
});
