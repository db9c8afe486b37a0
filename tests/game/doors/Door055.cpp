#include "../DoorCases.h"

// Four things on the leaves that the picture beside the door lacks: the horseshoe, the birch whisk, the
// pinned note and the thermometer. Taps on the picture, the handles and the stove, and a second tap on a
// thing already found, count for nothing.
static const bool added = addDoorCase({
    .door = 55,
    .nearMiss = {"tap 48 130", "tap 160 185", "tap 278 230", "tap 150 220", "tap 204 118", "tap 204 118",
                 "tap 124 150", "tap 113 198", "wait 0.5", "tap 124 150"},
    .answer = {"tap 189 235", "wait 0.3"},
    .arrowTap = "tap 161 180",
});
