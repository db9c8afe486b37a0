#include "../DoorCases.h"

// Slats are dragged by their middles: a left slat's middle lies 10 points right of its x, a right
// slat's 10 points left of it. Rows 1 and 6 start in place; rows 3 and 4 go to the ends of their
// grooves, rows 2 and 5 to the middle marks. The near miss leaves the left slat of row 2 exactly 5
// points short, which does not count; a nudge of one point opens the door.
static const bool added = addDoorCase({
    .door = 76,
    .nearMiss = {"drag 115 171 170 171", "drag 115 196 170 196", "drag 208 171 150 171",
                 "drag 208 196 150 196", "drag 208 146 190 146", "drag 208 221 190 221",
                 "drag 115 221 133 221", "drag 115 146 128 146"},
    .answer = {"drag 128 146 129 146", "wait 0.5"},
    .arrowTap = "tap 161 175",
});
