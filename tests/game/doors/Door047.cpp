#include "../DoorCases.h"

#include <string>
#include <vector>

// The knife lies in the moss below the vines; seven cuts with it selected clear them. Then the lanterns,
// knocked as the carved rows run from the top: right right left left left right right right left left
// right right left. Cuts without the knife selected do nothing, six cuts are not enough, knocks while the
// vines hang count nothing, and the code with one row wrong leaves the gate shut.
namespace {
const std::string L = "tap 48 85", R = "tap 279 85", VINES = "tap 161 180", SLOT1 = "tap 41 398";
const std::vector<std::string> CODE{R, R, L, L, L, R, R, R, L, L, R, R, L};

std::vector<std::string> nearMiss() {
    std::vector<std::string> steps = CODE;
    for (const std::string& s : {VINES, std::string("tap 86 303"), std::string("wait 1"), VINES, SLOT1}) {
        steps.push_back(s);
    }
    steps.insert(steps.end(), 5, VINES);
    for (const std::string& s : {SLOT1, VINES, SLOT1, VINES}) { // deselected, then one more: six cuts
        steps.push_back(s);
    }
    steps.insert(steps.end(), CODE.begin(), CODE.end());
    steps.push_back(VINES); // the seventh
    std::vector<std::string> slip = CODE;
    slip[9] = R;
    steps.insert(steps.end(), slip.begin(), slip.end());
    return steps;
}

std::vector<std::string> answer() {
    std::vector<std::string> steps = CODE;
    steps.emplace_back("wait 0.3");
    return steps;
}
} // namespace

static const bool added = addDoorCase({
    .door = 47,
    .nearMiss = nearMiss(),
    .answer = answer(),
    .arrowTap = "tap 161 186",
});
