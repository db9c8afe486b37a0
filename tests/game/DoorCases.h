#pragma once

#include <string>
#include <vector>

/// One door played through real input, as `playtest` commands: steps that must leave it shut, then the
/// answer, and a tap on its exit arrow once the leaves are out.
struct DoorCase {
    int door = 0;
    std::vector<std::string> nearMiss;
    std::vector<std::string> answer;
    std::string arrowTap;
    /// Commands after a skip that bring the arrow to where `arrowTap` hits it, if it is not there at once.
    std::vector<std::string> afterSkip = {};
};

/// Each door's file under doors/ adds its case with one line.
bool addDoorCase(DoorCase c);
const std::vector<DoorCase>& doorCases();
