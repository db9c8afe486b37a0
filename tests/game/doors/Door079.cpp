#include "../DoorCases.h"

#include <string>

// The ship window wants 13 and the gull window 14, the two tallies on the keeper's board. The near miss
// sets both to 13, then runs the ship window once round its sixteen values back to 13; the answer's one
// tap on the gull window solves.
namespace {
std::string window(int i, int taps) {
    return "tap " + std::string(i == 0 ? "111" : "205") + " 325 " + std::to_string(taps);
}
} // namespace

static const bool added = addDoorCase({
    .door = 79,
    .nearMiss = {window(0, 13), window(1, 13), window(0, 16), "tap 160 300"},
    .answer = {window(1, 1), "wait 0.5"},
    .arrowTap = "tap 161 180",
});
