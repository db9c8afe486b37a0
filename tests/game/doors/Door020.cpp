#include "../DoorCases.h"

// The axe splits the log pile, which hides the ball; the ball goes from its slot into the socket at the
// rail's left end, and the phone tilted right rolls it to the bell. Tilting before that, tilting the
// wrong way and the socket missed by a little leave the door shut.
static const bool added = addDoorCase({
    .door = 20,
    .nearMiss = {"tap 48 180",  "tap 89 77",  "tilt -1 0 0", "wait 0.5",   "tilt 0 0 1",
                 "tap 252 140", "wait 1",     "tap 48 180",  "tap 41 398", "tap 48 180",
                 "tap 89 77",   "tap 60 194", "tap 89 77",   "tap 41 398", "tap 76 77",
                 "tap 103 77",  "tap 89 63",  "tilt -1 0 0", "wait 1",     "tilt 0 0 1"},
    .answer = {"tap 89 77", "tilt 1 0 0", "wait 0.5", "tilt -1 0 0", "wait 1.2"},
    .arrowTap = "tap 161 166",
});
