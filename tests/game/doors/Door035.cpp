#include "../DoorCases.h"

// The sack is taken, its slot lit, and the eight pieces of litter tapped away. Litter tapped before the sack
// is taken, or while its slot is dark, stays where it lies.
namespace {
const char* const SLOT1 = "tap 41 398";
const char* const LAST = "tap 293 113"; // the balloon on the right branch
} // namespace

static const bool added = addDoorCase({
    .door = 35,
    .nearMiss = {"tap 51 111", "tap 233 290", "wait 1", "tap 51 111", SLOT1, "tap 51 111", "tap 27 195",
                 "tap 37 265", "tap 76 278", "tap 199 297", "tap 148 257", "tap 270 203", "tap 51 111", SLOT1,
                 LAST},
    .answer = {SLOT1, LAST, "wait 0.4"},
    .arrowTap = "tap 162 186",
});
