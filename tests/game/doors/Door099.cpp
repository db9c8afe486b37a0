#include "../DoorCases.h"

#include <string>
#include <vector>

// The knight starts on the top-left square. Square k of the board lies in row k / 4, column k % 4, with
// its centre at (97 + 42 column, 111 + 42 row). The shortest way to grey all sixteen lands twenty times,
// three of them on square 9 and three on square 10.
namespace {
std::string square(int k) {
    return "tap " + std::to_string(97 + 42 * (k % 4)) + " " + std::to_string(111 + 42 * (k / 4));
}

const std::vector<int> WAY{6, 15, 9, 7, 9, 0, 9, 2, 11, 13, 4, 10, 3, 5, 14, 8, 1, 10, 12, 10};

std::vector<std::string> nearMisses() {
    // A square beside the knight and the knight's own square do nothing; then every square but the
    // last is greyed (square 10, landed on twice, is clear again), and a tap out of the knight's reach
    // changes nothing.
    std::vector<std::string> taps{square(1), square(5), square(0)};
    for (std::size_t i = 0; i + 1 < WAY.size(); ++i) {
        taps.push_back(square(WAY[i]));
    }
    taps.push_back(square(0));
    return taps;
}
} // namespace

// With the board put away, the arrow is tapped where the middle squares lay.
static const bool added = addDoorCase({
    .door = 99,
    .nearMiss = nearMisses(),
    .answer = {square(WAY.back()), "wait 0.4"},
    .arrowTap = "tap 161 185",
});
