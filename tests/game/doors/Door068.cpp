#include "../DoorCases.h"

#include <string>
#include <vector>

// Wheels under the tuning fork (2 prongs), the guitar (6 strings), the glockenspiel (8 bars) and the
// violin (4 strings). The near miss sets 2, 6, 8, 3, then turns the first wheel once too far and round
// through 9 and 0 to 2 again, with the fourth still short; the answer's one tap on it solves.
namespace {
std::string wheel(int i, int taps) {
    const int x[] = {69, 124, 180, 236};
    return "tap " + std::to_string(x[i]) + " 345 " + std::to_string(taps);
}
} // namespace

static const bool added = addDoorCase({
    .door = 68,
    .nearMiss = {wheel(0, 2), wheel(1, 6), wheel(2, 8), wheel(3, 3), wheel(0, 1), wheel(0, 9), "tap 160 300"},
    .answer = {wheel(3, 1), "wait 0.5"},
    .arrowTap = "tap 161 186",
});
