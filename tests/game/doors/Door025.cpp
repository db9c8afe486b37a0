#include "../DoorCases.h"

// The reel is set with the arrow buttons (right +3, left -2) and each digit kept with the lock button:
// 4, 8, 6, 9. A turn takes 0.35 s, during which the arrows rest.
namespace {
const char* const LEFT = "tap 50 120";
const char* const RIGHT = "tap 285 120";
const char* const LOCK = "tap 162 313";
const char* const REST = "wait 0.4";
} // namespace

static const bool added = addDoorCase({
    .door = 25,
    // clang-format off
    .nearMiss = {RIGHT, REST, RIGHT, REST, LEFT, REST, LOCK, // 4
                 RIGHT, REST, RIGHT, REST, LEFT, REST, LOCK, // 8
                 LEFT, REST, LOCK,                           // 6
                 RIGHT, RIGHT, REST,                         // 9: a press while the reel turns is lost
                 "tap 162 290", "tap 137 313"},              // just off the lock button
    // clang-format on
    .answer = {LOCK, "wait 0.4"},
    .arrowTap = "tap 162 186",
});
