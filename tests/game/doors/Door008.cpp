#include "../DoorCases.h"

// Each letter goes into the box with its stamp. A full set with red and yellow swapped flies back to the
// floor; a letter let go below a box stays where it falls.
static const bool added = addDoorCase({
    .door = 8,
    .nearMiss = {"drag 195 312 46 120", "drag 238 336 275 120", "drag 240 300 46 218", "drag 145 325 275 218",
                 "drag 80 285 46 218", "drag 90 320 46 120", "drag 140 295 275 120", "drag 30 305 275 218",
                 "wait 0.6", "drag 195 312 46 160"},
    .answer = {"drag 46 160 46 218", "drag 238 336 275 120", "drag 240 300 46 120", "drag 145 325 275 218",
               "drag 80 285 46 120", "drag 90 320 46 218", "drag 140 295 275 120", "drag 30 305 275 218",
               "wait 0.3"},
    .arrowTap = "tap 161 186",
});
