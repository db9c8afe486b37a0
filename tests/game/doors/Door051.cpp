#include "../DoorCases.h"

// The books by their numbers: 1, 2 and 5 on the right shelf, 4, 3 and 6 on the left. The crate takes
// them from the seed to the fruit. A book let go beside the crate stays on the floor, a full crate with
// the flower and the fruit swapped sends all six back to their shelves, and five right books wait for
// the sixth, which counts with only its edge over the crate.
static const bool added = addDoorCase({
    .door = 51,
    .nearMiss = {"drag 256 86 60 330", "drag 60 330 150 300", "drag 277 86 150 300", "drag 42 88 150 300",
                 "drag 23 88 150 300", "drag 61 88 150 300", "drag 299 86 150 300", "wait 0.6",
                 "drag 256 86 150 300", "drag 277 86 150 300", "drag 42 88 150 300", "drag 23 88 150 300",
                 "drag 299 86 150 300", "wait 0.5"},
    .answer = {"drag 61 88 215 300", "wait 0.5"},
    .arrowTap = "tap 161 186",
});
