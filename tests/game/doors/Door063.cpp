#include "../DoorCases.h"

// The cogs' middles: x 48 and 279, y 118, 183, 248 and 313; the hatch's middle is (161, 181). A cog fed
// before any shake glides back to its rack. Seven cogs fed into one hatch are not enough: it shuts, and
// the next shake sets all eight back. Eight fed into the next hatch, one drag after another, open the
// door before it has shut.
static const bool added = addDoorCase({
    .door = 63,
    .nearMiss = {"drag 48 118 161 181", "wait 0.3", "shake", "drag 48 118 161 181", "drag 48 183 161 181",
                 "drag 48 248 161 181", "drag 48 313 161 181", "drag 279 118 161 181", "drag 279 183 161 181",
                 "drag 279 248 161 181", "wait 5"},
    .answer = {"shake", "drag 48 118 161 181", "drag 48 183 161 181", "drag 48 248 161 181",
               "drag 48 313 161 181", "drag 279 118 161 181", "drag 279 183 161 181", "drag 279 248 161 181",
               "drag 279 313 161 181", "wait 0.3"},
    .arrowTap = "tap 161 189",
});
