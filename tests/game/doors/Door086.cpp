#include "../DoorCases.h"

#include <string>
#include <vector>

// Each stone is tapped where its resting and lifted places overlap, so a tap finds it either way. The
// painting reads round, pointed, round, flat, pointed, flat, pointed, flat, round: 1 3 1 2 3 2 3 2 1.
namespace {
const char* const STONE[] = {"", "tap 64 259", "tap 159 260", "tap 249 265"};

std::vector<std::string> nearMisses() {
    // The first stone lifted over its hollow, where no key lies yet, and set down; the order with its
    // last stone wrong; the leaves and the empty slot tapped without a key; then the order cut one stone
    // short, which the window reads as a miss too.
    std::vector<std::string> taps{STONE[1], "tap 67 294", STONE[1]};
    for (const auto& t : tapsOf(STONE, {1, 3, 1, 2, 3, 2, 3, 2, 3})) {
        taps.push_back(t);
    }
    for (const char* t : {"tap 130 170", "tap 41 398", "tap 200 170"}) {
        taps.emplace_back(t);
    }
    for (const auto& t : tapsOf(STONE, {3, 1, 2, 3, 2, 3, 2, 1})) {
        taps.push_back(t);
    }
    taps.emplace_back("tap 130 170");
    return taps;
}
} // namespace

// The key, picked up from the first stone's hollow, is taken from its slot to a leaf.
static const bool added = addDoorCase({
    .door = 86,
    .nearMiss = nearMisses(),
    .answer =
        [] {
            auto taps = tapsOf(STONE, {1, 3, 1, 2, 3, 2, 3, 2, 1});
            for (const char* t :
                 {"tap 67 294", "wait 0.8", "tap 130 170", "tap 41 398", "tap 130 170", "wait 0.5"}) {
                taps.emplace_back(t);
            }
            return taps;
        }(),
    .arrowTap = "tap 161 166",
});
