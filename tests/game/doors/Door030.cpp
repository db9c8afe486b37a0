#include "../DoorCases.h"

// Green, yellow, red, blue down the left tiles (1 to 4 taps) and blue, red, yellow, green down the right
// ones (4 to 1, or round again). A tap where the painting lies over a tile changes nothing, and the lowest
// right tile left yellow keeps the door shut; three more taps take it round to green.
static const bool added = addDoorCase({
    .door = 30,
    .nearMiss = {"tap 160 120", "drag 160 150 40 150", // the painting over the left tiles
                 "tap 40 139", "drag 100 150 300 150", // that tap fell on the painting
                 "tap 40 90", "tap 40 139 2", "tap 40 187 3", "tap 40 236 4",
                 "drag 200 150 123 150", // the painting back between the columns
                 "tap 275 236 2", "tap 275 90 4", "tap 275 139 3", "tap 275 187 2"},
    .answer = {"tap 275 236 3", "wait 0.4"},
    .arrowTap = "tap 161 186",
});
