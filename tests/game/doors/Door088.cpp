#include "../DoorCases.h"

#include <string>
#include <vector>

// The keys at their centres, 1 to 9 row by row from the top left. The tablets read 8 1 3 2 1.
namespace {
std::vector<std::string> keys(const std::vector<int>& order) {
    std::vector<std::string> taps;
    for (int k : order) {
        int col = (k - 1) % 3, row = (k - 1) / 3;
        taps.push_back("tap " + std::to_string(125 + 38 * col) + " " +
                       std::to_string(132 + (row == 0   ? 0
                                             : row == 1 ? 49
                                                        : 101)));
    }
    return taps;
}
} // namespace

// The code with one key pressed twice, then with its last two keys swapped, then one key short; a tap
// in the gap between two keys presses neither.
static const bool added = addDoorCase({
    .door = 88,
    .nearMiss =
        [] {
            auto t = keys({8, 1, 3, 2, 2, 1, 8, 1, 3, 1, 2, 1, 3, 2, 1});
            t.emplace_back("tap 144 132");
            return t;
        }(),
    .answer =
        [] {
            auto t = keys({8, 1, 3, 2, 1});
            t.emplace_back("wait 0.4");
            return t;
        }(),
    .arrowTap = "tap 161 166",
});
