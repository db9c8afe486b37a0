#include "../DoorCases.h"

// A shake drops the lamp and its key; the key goes into slot 1, is picked there, and opens the door.
// The door does not answer before the key is picked, and a tilt does not drop the lamp.
static const bool added = addDoorCase({
    .door = 11,
    .nearMiss = {"tap 161 180", "tap 160 80", "tilt 1 0 0", "wait 0.5", "tilt -0.9 -0.9 0", "wait 0.5",
                 "tilt 0 1 0", "shake 1", "wait 1", "tap 41 398", "tap 161 180", "tap 229 328",
                 "tap 161 180"},
    .answer = {"tap 41 398", "tap 161 180", "wait 0.3"},
    .arrowTap = "tap 161 186",
});
