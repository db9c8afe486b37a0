#include "../DoorCases.h"

#include <initializer_list>
#include <string>
#include <vector>

// Panes 1 to 36 row by row from the top left. The plan behind the painting lights 1, 8 to 11, 14, 15,
// 17, 20, 22, 23, 26 to 29 and 36. The near miss shakes the painting aside, lights the plan and one
// pane more; putting the extra pane out opens the door.
namespace {
std::string pane(int n) {
    int c = (n - 1) % 6, r = (n - 1) / 6;
    return "tap " + std::to_string(101 + c * 47 / 2) + " " + std::to_string(108 + r * 27);
}

std::vector<std::string> panes(std::initializer_list<int> ns) {
    std::vector<std::string> taps;
    for (int n : ns) {
        taps.push_back(pane(n));
    }
    return taps;
}

std::vector<std::string> nearMiss() {
    std::vector<std::string> taps{"shake", "wait 2.5"};
    for (const auto& t : panes({1, 8, 9, 10, 11, 14, 15, 2, 17, 20, 22, 23, 26, 27, 28, 29, 36})) {
        taps.push_back(t);
    }
    return taps;
}
} // namespace

static const bool added = addDoorCase({
    .door = 80,
    .nearMiss = nearMiss(),
    .answer = {pane(2), "wait 0.5"},
    .arrowTap = "tap 161 175",
});
