#include "../DoorCases.h"

#include <array>
#include <string>

// Stars by number, row by row from the top left, tapped at their centres.
namespace {
std::string star(int n) {
    static constexpr std::array<int, 3> X{121, 160, 199};
    static constexpr std::array<int, 4> Y{119, 159, 198, 237};
    return "tap " + std::to_string(X[(n - 1) % 3]) + " " + std::to_string(Y[(n - 1) / 3]);
}
} // namespace

static const bool added = addDoorCase({
    .door = 73,
    // The path with the dark star 4 it hops over, then the path a step short and its last star first.
    .nearMiss = {star(1), star(4), star(7), star(12), star(9), star(3), star(2), star(8), star(8), star(1),
                 star(7), star(12), star(9), star(3), star(2)},
    // A stray star before the path does no harm: the path completes on the eighth tap.
    .answer = {star(5), star(1), star(7), star(12), star(9), star(3), star(2), star(8), "wait 0.3"},
    .arrowTap = "tap 161 186",
});
