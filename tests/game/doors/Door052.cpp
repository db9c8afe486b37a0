#include "../DoorCases.h"

#include <string>
#include <vector>

// The keys at their centres: 0 is the wide one under the grid. The chart's figures have 7, 5, 4 and 3
// stars. A wrong key inside the code, key 0 among them, spoils that try but not the next.
namespace {
const char* const KEY[] = {"tap 161 241", "tap 123 123", "tap 161 123", "tap 199 123", "tap 123 161",
                           "tap 161 161", "tap 199 161", "tap 123 202", "tap 161 202", "tap 199 202"};
} // namespace

static const bool added = addDoorCase({
    .door = 52,
    .nearMiss =
        [] {
            auto taps = tapsOf(KEY, {7, 5, 4, 9, 3, 7, 5, 0, 4, 3, 3, 4, 5, 7});
            taps.emplace_back("tap 142 165"); // between two keys
            return taps;
        }(),
    .answer =
        [] {
            auto taps = tapsOf(KEY, {1, 7, 5, 4, 3});
            taps.emplace_back("wait 0.3");
            return taps;
        }(),
    .arrowTap = "tap 161 186",
});
