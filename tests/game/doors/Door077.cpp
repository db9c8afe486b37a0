#include "../DoorCases.h"

#include <string>

// The keeper's card: six or more marks left, one right, two left, nine right. Each near miss breaks
// the combination one way and is never counted as the start of a new first group.
namespace {
std::string left(int n) {
    return "tap 130 129 " + std::to_string(n);
}
std::string right(int n) {
    return "tap 191 129 " + std::to_string(n);
}
} // namespace

static const bool added = addDoorCase({
    .door = 77,
    .nearMiss = {left(5), right(1),                             // too few lefts
                 left(6), right(2),                             // a second right
                 left(6), right(1), left(3),                    // a third left
                 left(6), right(1), left(1), right(1),          // one left only
                 left(6), right(1), left(2), right(8), left(1), // a left among the rights
                 right(1), "tap 160 300"},
    .answer = {left(7), right(1), left(2), right(9), "wait 0.5"},
    .arrowTap = "tap 161 175",
});
