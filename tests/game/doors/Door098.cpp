#include "../DoorCases.h"

#include <string>
#include <vector>

// Each move taps the bubble in a cell with the phone held the way that sends it there: a bubble rises
// towards the edge held up. Cells are counted from the top left; the outlet is row 2, column 1.
namespace {
enum Way { Up, Down, Right, Left };
struct Move {
    int row, column;
    Way way;
};

// Every bubble out through the outlet, found by a search of the maze's walls.
const Move SOLUTION[] = {
    {1, 1, Down},  {1, 0, Right}, {1, 1, Down},  {1, 2, Left},  {0, 2, Down},  {0, 1, Right},
    {0, 0, Right}, {1, 1, Down},  {1, 2, Left},  {0, 2, Down},  {0, 1, Right}, {1, 1, Down},
    {1, 2, Left},  {0, 2, Down},  {1, 1, Down},  {1, 2, Left},  {1, 1, Down},  {2, 0, Right},
    {2, 2, Left},  {3, 0, Up},    {2, 0, Right}, {3, 1, Up},    {3, 2, Left},  {3, 1, Up},
    {4, 2, Up},    {3, 2, Left},  {3, 1, Up},    {4, 1, Right}, {4, 0, Right}, {4, 2, Up},
    {3, 2, Left},  {3, 1, Up},    {4, 1, Right}, {4, 2, Up},    {3, 2, Left},  {3, 1, Up},
};

std::string tilt(Way way) {
    const char* leans[] = {"tilt 0 1 0", "tilt 0 -1 0", "tilt 1 0 0", "tilt -1 0 0"};
    return leans[way];
}

std::string tapCell(int row, int column) {
    return "tap " + std::to_string(129 + 38 * column) + " " + std::to_string(121 + 30 * row);
}

std::vector<std::string> play(std::size_t moves) {
    std::vector<std::string> steps;
    for (std::size_t i = 0; i < moves; ++i) {
        const Move& m = SOLUTION[i];
        steps.push_back(tilt(m.way));
        steps.emplace_back("wait 0.1");
        steps.push_back(tapCell(m.row, m.column));
        steps.emplace_back("wait 0.3");
    }
    return steps;
}

const char* const VALVE = "tap 278 176";

std::vector<std::string> nearMiss() {
    // Thirteen bubbles out; the last one tapped with the phone flat, then sent left against the wall
    // of row 3.
    auto steps = play(std::size(SOLUTION) - 1);
    for (const char* s :
         {"tilt 0 0 1", "wait 0.1", "tap 167 211", "tilt -1 0 0", "wait 0.1", "tap 167 211", "wait 0.3"}) {
        steps.emplace_back(s);
    }
    // Refilled, the middle bubble rises into the outlet with the phone upside down; the one left of it,
    // under a wall, stays put when held upright and leaning right at once, though its right is free.
    steps.emplace_back(VALVE);
    for (const char* s : {"tilt 0 -1 0", "wait 0.1", "tap 167 151", "wait 0.3", "tilt 0.9 0.9 0", "wait 0.1",
                          "tap 129 151", "wait 0.3"}) {
        steps.emplace_back(s);
    }
    return steps;
}
} // namespace

static const bool added = addDoorCase({
    .door = 98,
    .nearMiss = nearMiss(),
    .answer =
        [] {
            std::vector<std::string> steps{VALVE};
            for (const auto& s : play(std::size(SOLUTION))) {
                steps.push_back(s);
            }
            steps.emplace_back("wait 0.3");
            return steps;
        }(),
    .arrowTap = "tap 162 170",
});
