#include "../DoorCases.h"

// All six side bulbs lit with the phone upright leave the drop hanging, and so does lighting the last one
// again at a reading of exactly -0.8. Just past it, the bottom right bulb is put out; lighting it again
// powers the stage.
static const bool added = addDoorCase({
    .door = 82,
    .nearMiss = {"tap 50 226", "tap 50 165", "tap 50 104", "tap 269 106", "tap 269 167", "tap 269 227",
                 "wait 0.4", "tilt 0 -0.8 0", "wait 0.1", "tap 269 227 2", "wait 0.4", "tilt 0 -0.81 0",
                 "wait 0.1", "tap 269 227", "wait 0.4"},
    .answer = {"tap 269 227", "wait 0.4"},
    .arrowTap = "tap 162 190",
});
