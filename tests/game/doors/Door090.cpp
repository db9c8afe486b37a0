#include "../DoorCases.h"

#include <string>
#include <vector>

// The tiles at their centres: candle top left, bat bottom left, mushrooms top right, spring bottom right.
// A tap turns a tile an eighth clockwise: the bat hangs after four, the water falls after six.
namespace {
const char* const TILE[] = {"", "tap 46 117", "tap 46 208", "tap 273 117", "tap 273 208"};

std::vector<std::string> turns(std::vector<int> counts) {
    std::vector<std::string> taps;
    for (std::size_t t = 0; t < counts.size(); ++t) {
        for (int n = 0; n < counts[t]; ++n) {
            taps.emplace_back(TILE[t + 1]);
        }
    }
    return taps;
}
} // namespace

// The water turned the other way (a quarter back instead of three quarters on), then the candle and the
// mushrooms once round to upright again, quickly, during their turns; then the spring brought on to the
// answer but the candle turned one eighth past upright.
static const bool added = addDoorCase({
    .door = 90,
    .nearMiss =
        [] {
            auto t = turns({0, 4, 0, 2});
            for (const auto& s : turns({8, 0, 8, 0})) {
                t.push_back(s);
            }
            t.emplace_back("wait 0.5");
            for (const auto& s : turns({1, 0, 0, 4})) {
                t.push_back(s);
            }
            return t;
        }(),
    .answer =
        [] {
            auto t = turns({7});
            t.emplace_back("wait 0.6");
            return t;
        }(),
    .arrowTap = "tap 161 166",
});
