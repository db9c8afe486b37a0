#include "../DoorCases.h"

// The lift call button, left of the doors.
static const bool added = addDoorCase({
    .door = 1,
    .nearMiss = {"tap 44 170", "tap 76 170", "tap 60 151", "tap 60 188", "tap 161 200"},
    .answer = {"tap 60 170"},
    .arrowTap = "tap 161 186",
});
