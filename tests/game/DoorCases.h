#pragma once

#include <cstddef>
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

/// The taps of `numbers` in turn, each looked up in a door's table of tap commands.
template <std::size_t N>
std::vector<std::string> tapsOf(const char* const (&table)[N], const std::vector<int>& numbers) {
    std::vector<std::string> taps;
    taps.reserve(numbers.size());
    for (int n : numbers) {
        taps.emplace_back(table[n]);
    }
    return taps;
}

/// Steps one after the other.
inline std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
