#include "../DoorCases.h"

#include <array>
#include <string>
#include <vector>

// The tiles start turned as the fixed seed deals them; these are the taps each needs to stand upright,
// row by row from the top left. Each round taps every tile that still needs one, then waits for the
// turns to end. Tile 1 starts upright and is tapped twice at once first: the second tap falls while it
// turns and counts for nothing, so three more bring it round. Tile 16 is left a quarter short.
namespace {
constexpr std::array<int, 16> TAPS{3, 2, 3, 2, 1, 1, 0, 2, 1, 1, 1, 0, 1, 0, 0, 3};

std::string tile(std::size_t k) {
    int x = 61 + 66 * static_cast<int>(k % 4), y = 67 + 66 * static_cast<int>(k / 4);
    return "tap " + std::to_string(x) + " " + std::to_string(k < 4 ? y + 14 : y); // row 1 below the top bar
}

std::vector<std::string> nearMiss() {
    std::vector<std::string> taps{tile(0), tile(0), "wait 0.9"};
    for (int round = 0; round < 3; ++round) {
        for (std::size_t k = 0; k < TAPS.size(); ++k) {
            if (TAPS[k] > round && !(k == 15 && round == 2)) {
                taps.push_back(tile(k));
            }
        }
        taps.emplace_back("wait 0.9");
    }
    return taps;
}
} // namespace

static const bool added = addDoorCase({
    .door = 57,
    .nearMiss = nearMiss(),
    .answer = {tile(15), "wait 1"},
    .arrowTap = "tap 161 186",
});
