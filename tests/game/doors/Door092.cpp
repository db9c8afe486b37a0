#include "../DoorCases.h"

#include <string>
#include <vector>

// The baubles at their centres, clockwise from the top, and the bell beside the door. All start lit.
namespace {
const char* const BAUBLE[] = {"",
                              "tap 161 132",
                              "tap 184 140",
                              "tap 192 164",
                              "tap 184 190",
                              "tap 161 198",
                              "tap 139 190",
                              "tap 132 164",
                              "tap 140 140"};
const char* const BELL = "tap 76 175";

std::vector<std::string> flip(const std::vector<int>& baubles) {
    return tapsOf(BAUBLE, baubles);
}
} // namespace

// The near miss rings the first week in twice (the second ring misses and starts again), then rings
// the weeks in order but with the fourth one bauble short, which starts the count again. The answer
// sets the first week once more and rings the four weeks in order.
static const bool added = addDoorCase({
    .door = 92,
    .nearMiss = flip({3, 4, 5, 6, 7}) + std::vector<std::string>{BELL, BELL, BELL} + flip({1, 2, 3, 4, 7}) +
                std::vector<std::string>{BELL} + flip({6, 8}) + std::vector<std::string>{BELL} +
                flip({3, 7}) + std::vector<std::string>{BELL},
    .answer = flip({4, 6, 1, 2, 8}) + std::vector<std::string>{BELL} + flip({1, 2, 3, 4, 7}) +
              std::vector<std::string>{BELL} + flip({6, 8}) + std::vector<std::string>{BELL} +
              flip({3, 5, 7}) + std::vector<std::string>{BELL, "wait 0.2"},
    .arrowTap = "tap 173 175",
});
