#include "../DoorCases.h"

// Red ducks (star) onto the left shelves from the largest down, green ducks (wave) onto the right ones
// from the smallest down. Two reds swapped, a red taken back to the floor and a red let go between two
// shelves leave it shut; that red set on its own shelf opens it.
static const bool added = addDoorCase({
    .door = 17,
    .nearMiss = {"drag 174 324 38 144", "drag 100 286 38 95", "drag 215 312 38 190", "drag 107 330 38 236",
                 "drag 136 316 276 95", "drag 168 296 276 144", "drag 44 322 276 190", "drag 98 306 276 236",
                 "drag 38 144 160 300", "drag 38 95 38 144", "drag 160 300 38 117"},
    .answer = {"drag 38 117 38 95"},
    .arrowTap = "tap 161 186",
});
