#include "../DoorCases.h"

// The glass lies under the rug; held squarely over the chalked x right of the doorway, it snaps there.
static const bool added = addDoorCase({
    .door = 16,
    .nearMiss = {"tap 249 219", "tap 137 350", "wait 0.3", "drag 137 345 246 247", "wait 0.5"},
    .answer = {"drag 255 242 254 226", "wait 0.5"},
    .arrowTap = "tap 161 186",
});
