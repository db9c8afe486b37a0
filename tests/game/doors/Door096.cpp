#include "../DoorCases.h"

#include <string>
#include <vector>

// The winding box's left crown turns the long hand, its right crown the short hand, a twelfth of a
// turn a tap; the shop bell rings in the time shown. The plates read 4:15, 8:30, 11:50 and 1:10.
namespace {
const char* const BELL = "tap 270 180";

std::vector<std::string> turn(int shortSteps, int longSteps) {
    std::vector<std::string> taps;
    if (shortSteps > 0) {
        taps.push_back("tap 199 296 " + std::to_string(shortSteps));
    }
    if (longSteps > 0) {
        taps.push_back("tap 123 296 " + std::to_string(longSteps));
    }
    taps.emplace_back(BELL);
    return taps;
}
} // namespace

// The near miss rings 4:15 twice (the second ring misses and starts again), rings 8:30 while 4:15 is
// awaited, then rings three times right and the last with the long hand one step short. The answer
// starts again from 4:15, which is awaited once more.
static const bool added = addDoorCase({
    .door = 96,
    .nearMiss = turn(4, 3) + std::vector<std::string>{BELL} + turn(4, 3) + turn(8, 9) + turn(4, 3) +
                turn(3, 4) + turn(2, 3),
    .answer = turn(3, 2) + turn(4, 3) + turn(3, 4) + turn(2, 4) + std::vector<std::string>{"wait 0.4"},
    .arrowTap = "tap 160 170",
});
