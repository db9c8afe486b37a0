#include "../DoorCases.h"

#include <string>
#include <vector>

// The plates at the centres of their zones: 1 to 3 down the left wall, 4 and 5 on the leaves, 6 to 8
// down the right wall. The rack reads 2 4 5 7 1 4 3 5 7 2 4 7 from its ribbon.
namespace {
const char* const PLATE[] = {"",
                             "tap 45 104",
                             "tap 45 170",
                             "tap 45 232",
                             "tap 130 170",
                             "tap 191 170",
                             "tap 278 104",
                             "tap 278 170",
                             "tap 278 232"};

std::vector<std::string> nearMisses() {
    // The order begun one plate late, and so wrapped round; then the decoys and a tap between two
    // plates push the window on; then the order with one plate swapped for its neighbour.
    auto taps = tapsOf(PLATE, {4, 5, 7, 1, 4, 3, 5, 7, 2, 4, 7, 2});
    for (const auto& t : tapsOf(PLATE, {6, 8})) {
        taps.push_back(t);
    }
    taps.emplace_back("tap 45 138");
    for (const auto& t : tapsOf(PLATE, {2, 4, 5, 7, 1, 4, 3, 5, 7, 2, 5, 7})) {
        taps.push_back(t);
    }
    return taps;
}
} // namespace

// The arrow is tapped where the left leaf's plate lay: that idle zone must let the tap through.
static const bool added = addDoorCase({
    .door = 42,
    .nearMiss = nearMisses(),
    .answer =
        [] {
            auto taps = tapsOf(PLATE, {2, 4, 5, 7, 1, 4, 3, 5, 7, 2, 4, 7});
            taps.emplace_back("wait 0.3");
            return taps;
        }(),
    .arrowTap = "tap 150 170",
});
