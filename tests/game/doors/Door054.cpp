#include "../DoorCases.h"

#include <sstream>
#include <string>
#include <vector>

// The buttons change places after every press, the same way each run (the seed is fixed): these are the
// x positions at which the button for ring 1 stands for its 20 presses, then ring 2's for its 14, ring
// 3's for its 18 and ring 4's for its 17, pressed a tenth of a second apart, so that each ring is still
// turning when it is pressed again. Three rings true and the fourth a press short leave the door shut.
namespace {
const char* const PRESSES = "105 39 39 105 171 237 171 171 237 171 171 105 105 105 237 171 171 171 237 39 "
                            "105 39 237 237 39 105 171 237 237 39 39 171 39 237 "
                            "171 171 237 105 237 237 39 105 105 237 171 39 171 237 105 237 171 105 "
                            "171 237 237 39 237 171 39 105 105 171 171 237 237 171 171 105 39";

std::vector<std::string> presses() {
    std::vector<std::string> taps;
    std::istringstream in(PRESSES);
    for (int x = 0; in >> x;) {
        taps.push_back("tap " + std::to_string(x + 22) + " 307");
    }
    return taps;
}
} // namespace

static const bool added = addDoorCase({
    .door = 54,
    .nearMiss =
        [] {
            auto taps = presses();
            taps.pop_back();
            taps.emplace_back("wait 0.5");
            return taps;
        }(),
    .answer = {presses().back(), "wait 0.5"},
    .arrowTap = "tap 161 186",
});
