#include "../DoorCases.h"

// The gauge, centred at (162, 305): ten taps a second drive the needle round. Taps beside the gauge,
// slow taps, and fast taps that stop just short of the red leave the door shut.
static const bool added = addDoorCase({
    .door = 41,
    .nearMiss = {"tap 111 305 30", "tap 162 354 30", // just left of and just below the gauge
                 "tap 162 305", "wait 1", "tap 162 305", "wait 1", "tap 162 305", "wait 1", "tap 162 305 21",
                 "wait 1", "tap 162 305", // 21 quick taps bring it to the red; too late
                 "wait 12"},
    .answer = {"tap 162 305 22", "wait 0.3"},
    .arrowTap = "tap 161 175",
});
