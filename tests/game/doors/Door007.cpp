#include "../DoorCases.h"

// The plate on the door maps a button behind the lower left picture: slide it aside and hold the button
// until the leaves have faded away. A tap, a short hold or a hold beside it does not do.
static const bool added = addDoorCase({
    .door = 7,
    .nearMiss = {"tap 48 202", "down 0 48 202", "wait 3.2", "up 0", "drag 48 205 110 205", "tap 48 202",
                 "down 0 48 202", "wait 2", "up 0", "wait 1.5", "down 0 29 202", "wait 3.2", "up 0",
                 "down 0 68 202", "wait 3.2", "up 0"},
    .answer = {"down 0 48 202", "wait 3.1", "up 0"},
    .arrowTap = "tap 161 186",
});
