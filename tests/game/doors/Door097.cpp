#include "../DoorCases.h"

#include <string>
#include <vector>

// The snowball is frozen to the drift at the lower left until the phone is shaken twice; then it lies
// at the start of the groove, its centre at (84, 322), and each push rolls it 38 points on.
static const bool added = addDoorCase({
    .door = 97,
    // Before the shake the ball takes no drag, and one shake does not free it. Freed, it ignores a drag
    // of exactly 70 points and drags left, up and down; a long drag pushes it once and only 38 points,
    // and three pushes leave it short of the hole.
    .nearMiss = {"drag 42 300 200 300", "shake 1", "wait 0.2", "drag 42 300 200 300", "shake 1", "wait 0.2",
                 "drag 84 322 154 322", "drag 84 322 14 322", "drag 84 322 84 222", "drag 84 322 84 362",
                 "drag 84 322 319 322", "wait 0.4", "drag 122 322 202 322", "wait 0.4",
                 "drag 160 322 240 322", "wait 0.4"},
    // The fourth push wanders down as it goes right: only the x travel counts.
    .answer = {"drag 198 322 280 422", "wait 0.6"},
    .arrowTap = "tap 162 185",
});
