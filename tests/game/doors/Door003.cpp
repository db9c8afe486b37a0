#include "../DoorCases.h"

// The knocker's ring hangs at the right edge; carried onto the lion's mouth it snaps in, then a knock.
static const bool added = addDoorCase({
    .door = 3,
    .nearMiss = {"tap 297 97", "tap 161 205", "drag 309 97 172 234", "tap 161 205"},
    .answer = {"drag 172 234 161 234", "tap 161 205", "wait 0.5"},
    .arrowTap = "tap 161 186",
});
