#include "../DoorCases.h"

// Lamps at the centres of a board's cells; the left board takes 1, 4, 6, the right one 6, 4, 3, 1.
namespace {
const char* const L1 = "tap 22 119";
const char* const L2 = "tap 67 119";
const char* const L4 = "tap 67 165";
const char* const L6 = "tap 67 211";
const char* const R1 = "tap 253 119";
const char* const R3 = "tap 253 165";
const char* const R4 = "tap 298 165";
const char* const R6 = "tap 298 211";
} // namespace

static const bool added = addDoorCase({
    .door = 23,
    // clang-format off
    .nearMiss = {L1, L4, "tap 67 234", // just below lamp 6: nothing
                 L4, L4, L6,           // lamp 4 off and on again: the board forgot lamp 1
                 R6, R4, R1, R3,       // the right board in a wrong order
                 R3, R1, R4, R6,       // all four off again
                 R4, R3, R1,           // the right order a step short
                 L1, L4, L6, R4, R3, R1},
    // clang-format on
    // Every lamp is off again. Only the last three switched on count on the left.
    .answer = {L2, L1, L4, L6, R6, R4, R3, R1, "wait 0.2"},
    .arrowTap = "tap 161 186",
});
