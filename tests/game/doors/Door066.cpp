#include "../DoorCases.h"

#include <string>
#include <vector>

// Lamps 1 (high left), 2 (right) and 3 (low left). A single lamp is tapped and left to close on its own;
// a chord is two lamps within 200 ms. The near misses: the tune with its last chord's second lamp too
// late, then with three lamps held down together in its last chord, then with a lamp too many in the fourth
// beat. The answer plays the first chord with two fingers held down together, the last one as two quick taps.
namespace {
const std::string L1 = "tap 45 104", L2 = "tap 277 157", L3 = "tap 44 204", REST = "wait 0.3";

std::vector<std::string> tune(const std::vector<std::string>& lastChord) {
    std::vector<std::string> s{L1, L3, REST};
    for (const auto& lamp : {L2, L3, L2, L1, L2, L3, L2}) {
        s.insert(s.end(), {lamp, REST});
    }
    s.insert(s.end(), lastChord.begin(), lastChord.end());
    return s;
}

std::vector<std::string> nearMiss() {
    std::vector<std::string> s = tune({L1, "wait 0.35", L3, REST});
    for (const auto& t :
         tune({"down 1 45 104", "down 2 44 204", "down 3 277 157", "up 3", "up 2", "up 1", REST})) {
        s.push_back(t);
    }
    for (const auto& t :
         {L1, L3, REST, L2, REST, L3, REST, L2, L1, REST, L1, REST, L2, REST, L3, REST, L2, REST, L1, REST}) {
        s.emplace_back(t);
    }
    return s;
}

std::vector<std::string> answer() {
    std::vector<std::string> s = tune({L1, L3, REST});
    s[0] = "down 1 45 104";
    s[1] = "down 2 44 204";
    s.insert(s.begin() + 2, {"wait 0.05", "up 2", "up 1"});
    return s;
}
} // namespace

static const bool added = addDoorCase({
    .door = 66,
    .nearMiss = nearMiss(),
    .answer = answer(),
    .arrowTap = "tap 161 176",
});
