#include "../DoorCases.h"

// The cloth is taken and selected, ten strokes over the scanner bring out the print, and a hand held on it
// for 180 frames opens the door. Strokes without the cloth or unselected, one that starts beside the pad,
// one of exactly 80 points, a hold before the tenth wipe and a hold let go a little early all fall short.
namespace {
const char* const WIPE = "drag 262 150 262 240";
} // namespace

static const bool added = addDoorCase({
    .door = 29,
    .nearMiss = {WIPE,
                 "tap 127 302",
                 "wait 1",
                 WIPE,
                 "tap 41 398",
                 "drag 230 150 230 240", // begins beside the pad
                 "drag 262 150 262 230", // 80 points
                 WIPE,
                 WIPE,
                 WIPE,
                 WIPE,
                 WIPE,
                 WIPE,
                 WIPE,
                 WIPE,
                 WIPE,
                 "down 1 268 182",
                 "wait 3.2",
                 "up 1",
                 WIPE,
                 "down 1 268 182",
                 "wait 2.9",
                 "up 1"},
    .answer = {"down 1 268 182", "wait 3.1", "up 1"},
    .arrowTap = "tap 161 186",
});
