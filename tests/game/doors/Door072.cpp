#include "../DoorCases.h"

// The broom leaning at the right, the first slot, a stroke of 90 points over the litter and the four fan
// tiles: top left, bottom left, top right, bottom right. The painted fans want them turned 3, 1, 0 and 2
// quarters.
namespace {
const char* const BROOM = "tap 284 220";
const char* const SLOT = "tap 41 398";
const char* const SWEEP = "drag 110 262 200 262";
const char* const TILE1 = "tap 131 145";
const char* const TILE2 = "tap 131 210";
const char* const TILE3 = "tap 187 145";
const char* const TILE4 = "tap 187 210";
} // namespace

static const bool added = addDoorCase({
    .door = 72,
    // A tile tapped before the sweep (which would leave the top left one a turn wrong), strokes with the
    // broom taken but not selected and one of exactly 70 points, the five strokes, then the tiles with the
    // bottom right one a quarter short and the top right one, right at first, turned once.
    .nearMiss = {TILE1, BROOM, "wait 1", SWEEP, SLOT, "drag 110 262 180 262", SWEEP, SWEEP, SWEEP, SWEEP,
                 SWEEP, TILE1, TILE1, TILE1, TILE2, TILE4, TILE3},
    // Three more quarters bring the top right tile round to where it began.
    .answer = {TILE4, TILE3, TILE3, TILE3, "wait 0.5"},
    .arrowTap = "tap 161 186",
});
