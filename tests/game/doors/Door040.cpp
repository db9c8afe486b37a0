#include "../DoorCases.h"

// The mirror shows the doorway reversed: its left leaf, with the sun, is the real right leaf. Copied as
// it stands (left on on out out, right out on on on) the lamps leave the door shut, and a lamp tapped
// twice is out again; set the other way round, the door opens on the tap that completes it.
static const bool added = addDoorCase({
    .door = 40,
    .nearMiss = {"tap 133 136", "tap 133 169", "tap 190 169", "tap 189 202", "tap 189 235", "tap 134 202 2"},
    .answer = {"tap 133 136", "tap 134 202", "tap 135 235", "tap 189 136", "tap 189 202", "tap 189 235",
               "wait 0.5"},
    .arrowTap = "tap 161 175",
});
