#include "../DoorCases.h"
#include "../GameFixture.h"
#include "Configurations.h"

#include <string>
#include <vector>

// Each toadstool grabbed at its middle and let go with its enlarged cap over the house's doorway. Their
// middles: one spot (297, 275), two (201, 325), three (246, 263), four (9, 218), five (282, 322), six
// (150, 288).
namespace {
std::string intoHouse(int x, int y) {
    return "drag " + std::to_string(x) + " " + std::to_string(y) + " 74 300";
}
const std::string ONE = intoHouse(297, 275), TWO = intoHouse(201, 325), THREE = intoHouse(246, 263),
                  FOUR = intoHouse(9, 218), FIVE = intoHouse(282, 322), SIX = intoHouse(150, 288);
} // namespace

static const bool added = addDoorCase({
    .door = 75,
    // Dropped beside the doorway, where it shrinks back, then taken in from there; then the other five
    // with the last two swapped: after the sixth all come back to where they started.
    .nearMiss = {"drag 297 275 120 335", "wait 0.3", "drag 120 335 74 300", TWO, THREE, FOUR, SIX, FIVE,
                 "wait 0.6"},
    .answer = {ONE, TWO, THREE, FOUR, FIVE, SIX, "wait 0.4"},
    .arrowTap = "tap 161 186",
});

namespace {

class Door75 : public GameTest {};

} // namespace

TEST_F(Door75, ASkipWhileTheyFlyBackLeavesNoToadstoolBehind) {
    // Skipped once before, so the skip opens it at once, with no question, while they are in the air.
    nlohmann::json list = Configurations::levelInfoList();
    Configurations::setFlag(list, 75, "unlocked");
    Configurations::setFlag(list, 75, "skipped");
    Configurations::store().set("levelInfos", list);
    run("door 75");
    for (const auto& drag : {TWO, ONE, THREE, FOUR, FIVE, SIX}) {
        run(drag);
    }
    run("tap 298 346"); // the skip button, while they fly back
    run("wait 1");
    nlohmann::json scene = run("scene");
    EXPECT_TRUE(scene["open"]);
    for (const auto& o : scene["objects"]) {
        EXPECT_FALSE(o["texture"].is_string() &&
                     o["texture"].get<std::string>().find("_75") != std::string::npos)
            << o["texture"];
    }
}
