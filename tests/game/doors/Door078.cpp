#include "../DoorCases.h"

#include <initializer_list>
#include <string>
#include <vector>

// Stars 1 to 9 row by row over the leaves; the button starts beside the top panel and slides down one
// panel a match. The panels, top to bottom: 1 2 7 9, 2 5 8, 1 3 4 6 7 9, 1 2 3.
namespace {
std::vector<std::string> flip(std::initializer_list<int> stars) {
    const char* const x[] = {"127", "159", "194"};
    const char* const y[] = {"136", "181", "227"};
    std::vector<std::string> taps;
    for (int s : stars) {
        taps.push_back(std::string("tap ") + x[(s - 1) % 3] + " " + y[(s - 1) / 3]);
    }
    return taps;
}

std::string press(int stage) {
    const int stops[] = {110, 143, 180, 217};
    return "tap 52 " + std::to_string(stops[stage] + 15);
}

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}
} // namespace

// The near miss presses with all dark, then with the second panel's stars too early, then matches the
// first panel, presses again with it (a miss that keeps the stage), and matches the third panel's stars
// out of turn. The answer then lights the second, third and fourth panels in order.
static const bool added = addDoorCase({
    .door = 78,
    .nearMiss = join({{press(0)},
                      flip({2, 5, 8}),
                      {press(0)},
                      flip({5, 8, 1, 7, 9}),
                      {press(0), "wait 1.2", press(1)},
                      flip({2, 3, 4, 6}),
                      {press(1)},
                      flip({3, 4, 6})}),
    .answer = join({flip({1, 7, 9, 2, 5, 8}),
                    {press(1), "wait 1.1"},
                    flip({2, 5, 8, 1, 3, 4, 6, 7, 9}),
                    {press(2), "wait 1.1"},
                    flip({4, 6, 7, 9, 2}),
                    {press(3), "wait 0.5"}}),
    .arrowTap = "tap 161 175",
});
