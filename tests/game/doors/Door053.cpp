#include "../DoorCases.h"

#include <string>
#include <vector>

// The clocks by number: 1 top left, 2 top right, 3 bottom left, 4 bottom right. The card wants clock 4
// five hours on, then 3 six, then 1 a full turn, then 2 five. The top right clock tapped one hour short
// of a full turn on the top left wipes the count, and so does a seventh tap on the bottom left.
namespace {
std::vector<std::string> taps(const std::vector<std::pair<int, int>>& clockAndCount) {
    const char* const clock[] = {"", "tap 49 114", "tap 272 114", "tap 49 213", "tap 272 213"};
    std::vector<std::string> out;
    out.reserve(clockAndCount.size());
    for (auto [c, n] : clockAndCount) {
        out.push_back(std::string(clock[c]) + " " + std::to_string(n));
    }
    return out;
}
} // namespace

static const bool added = addDoorCase({
    .door = 53,
    .nearMiss = taps({{4, 5}, {3, 6}, {1, 11}, {2, 1}, {4, 5}, {3, 7}, {1, 12}, {2, 5}}),
    .answer =
        [] {
            auto t = taps({{4, 9}, {3, 6}, {1, 12}, {2, 5}});
            t.emplace_back("wait 0.2");
            return t;
        }(),
    .arrowTap = "tap 161 170",
});
