#include "../DoorCases.h"

// Wiping before the sponge is held counts nothing; five wipes with it bare the sign. Bottom left shows
// the starfish from the start: once tapped it needs three more taps to come round again. Bottom right one
// picture short of the crab keeps the door shut, and its next picture opens it.
static const bool added = addDoorCase({
    .door = 62,
    .nearMiss = {"drag 150 85 240 85", "tap 200 250", "wait 0.8", "tap 41 398", "drag 150 85 240 85",
                 "drag 150 85 240 85", "drag 150 85 240 85", "drag 150 85 240 85", "drag 150 85 240 85",
                 "tap 58 217", "tap 58 153", "tap 292 153 3", "tap 292 217 2", "tap 58 217 3"},
    .answer = {"tap 292 217", "wait 0.4"},
    .arrowTap = "tap 162 190",
});
