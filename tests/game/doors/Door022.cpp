#include "../DoorCases.h"

// Eight swipes anywhere on the scene: right, up, down, left, right, down, left, up.
namespace {
const char* const R = "drag 120 200 220 200";
const char* const L = "drag 220 200 120 200";
const char* const U = "drag 160 260 160 160";
const char* const D = "drag 160 160 160 260";
} // namespace

static const bool added = addDoorCase({
    .door = 22,
    .nearMiss = {"drag 120 200 185 200", // short of a swipe
                 L,                      // a wrong first swipe
                 R, U, D, L, R, D, L, R, // seven right, then right instead of up
                 "drag 100 150 200 250", // a diagonal counts as right...
                 U, D, L, R, D, L, D},   // ...but seven right, then down instead of up
    .answer = {R, U, D, L, R, D, L, U},
    .arrowTap = "tap 161 186",
});
