#include "../DoorCases.h"

// Each photograph hangs in the frame with its landmark's outline. The tower let go on the pyramids'
// frame, and the leaning tower let go 17 points right of its own, stay loose; then each goes to its own
// frame, the Taj Mahal 14 points off on both axes at once (the catch is a square, not a circle).
static const bool added = addDoorCase({
    .door = 39,
    .nearMiss = {"drag 97 241 45 159", "drag 45 293 294 90", "wait 0.3"},
    .answer = {"drag 46 160 45 90", "drag 295 91 277 90", "drag 236 282 45 159", "drag 97 313 45 227",
               "drag 149 252 279 159", "drag 202 329 293 241", "wait 0.5"},
    .arrowTap = "tap 161 175",
});
