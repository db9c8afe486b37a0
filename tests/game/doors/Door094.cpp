#include "../DoorCases.h"

#include <array>
#include <string>
#include <vector>

// The patches are dragged by their centres from their piles to the centres of the frame's squares.
// The layout is the quilt's by the wall, kinds shifting one place a row; the near miss has the first
// two patches of the top row swapped, so the two blue ones meet, one above the other.
namespace {
std::string at(float x, float y) {
    return std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y));
}
std::string square(int r, int c) {
    return at(88 + 49.5f * static_cast<float>(c), 89 + 49.5f * static_cast<float>(r));
}
std::string pile(int kind, int j) {
    auto step = static_cast<float>(j);
    switch (kind) {
    case 0:
        return at(32, 89 + 50 * step);
    case 1:
        return at(293, 89 + 50 * step);
    case 2:
        return at(88 + 49.5f * step, 282);
    default:
        return at(88 + 49.5f * step, 327);
    }
}

std::vector<std::string> nearMiss() {
    std::array<std::array<int, 4>, 4> kinds{{{1, 0, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2}}};
    std::array<int, 4> taken{};
    std::vector<std::string> drags;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            int k = kinds[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            drags.push_back("drag " + pile(k, taken[static_cast<std::size_t>(k)]++) + " " + square(r, c));
            drags.emplace_back("wait 0.3");
        }
    }
    return drags;
}
} // namespace

// The blue patch is laid on the red one's square, which pushes the red one off to the first place of
// its pile; from there it goes to the top left square.
static const bool added = addDoorCase({
    .door = 94,
    .nearMiss = nearMiss(),
    .answer = {"drag " + square(0, 0) + " " + square(0, 1), "wait 0.3",
               "drag " + pile(0, 0) + " " + square(0, 0), "wait 0.6"},
    .arrowTap = "tap 161 175",
});
