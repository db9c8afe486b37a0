#include "../DoorCases.h"

// Lamps green, blue and red on the floor, the cue button right of the doorway. The six cues are blue and
// red, green and red, green and blue, blue and red, green and blue, green and red. A wrong fifth cue
// starts the six again, and so do three lamps at once, one lamp alone, or none.
namespace {
const char* const GREEN = "tap 39 295";
const char* const BLUE = "tap 155 295";
const char* const RED = "tap 269 295";
const char* const CUE = "tap 275 185";
} // namespace

static const bool added = addDoorCase({
    .door = 46,
    .nearMiss =
        {CUE,  BLUE, RED,   CUE,   GREEN, RED, CUE,       GREEN, BLUE,
         CUE,  BLUE, RED,   CUE,   GREEN, RED, CUE, // a fifth cue that should be green and blue
         BLUE, RED,  GREEN, CUE,   RED,   CUE, BLUE,      BLUE,  CUE, // three, one, a lamp picked twice
         BLUE, RED,  CUE,   GREEN, RED,   CUE, GREEN,     BLUE,  CUE,
         BLUE, RED,  CUE,   GREEN, BLUE,  CUE, "wait 0.5"},
    .answer = {GREEN, RED, CUE, "wait 0.4"},
    .arrowTap = "tap 161 186",
});
