#include "../DoorCases.h"

#include <string>
#include <vector>

// The tokens at the centres of their places, left to right. From white a token runs yellow, orange,
// red, purple, green; the board wants purple, orange, green, red, yellow: 4, 2, 5, 3 and 1 taps.
namespace {
std::vector<std::string> taps(std::vector<int> counts) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        std::string tap = "tap " + std::to_string(59 + 50 * static_cast<int>(i)) + " 320";
        for (int n = 0; n < counts[i]; ++n) {
            out.push_back(tap);
        }
    }
    return out;
}
} // namespace

// The near miss gets the first three tokens right and the last two swapped (yellow for red and red
// for yellow), and runs the first token once round its six colours. The answer then brings the
// last two on to red and yellow.
static const bool added = addDoorCase({
    .door = 87,
    .nearMiss =
        [] {
            auto t = taps({4, 2, 5, 1, 3});
            for (const auto& s : taps({6})) {
                t.push_back(s);
            }
            t.emplace_back("tap 160 280");
            return t;
        }(),
    .answer =
        [] {
            auto t = taps({0, 0, 0, 2, 4});
            t.emplace_back("wait 0.4");
            return t;
        }(),
    .arrowTap = "tap 161 166",
});
