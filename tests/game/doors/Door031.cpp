#include "../DoorCases.h"

// The playbill shows the green lamp left of the door and the red footlight out. Wrong lamps switched off,
// and a tap just under a lamp, leave the door shut; switching the wrong one on again opens it.
static const bool added = addDoorCase({
    .door = 31,
    .nearMiss = {"tap 76 171", "tap 137 312", "tap 71 312", "tap 37 150", "tap 55 222", "wait 0.5"},
    .answer = {"tap 137 312", "wait 0.4"},
    .arrowTap = "tap 161 186",
});

#include "../GameFixture.h"
#include "Configurations.h"

#include <string>

// A skip shows the playbill's pattern, whatever the lamps showed, and the lamps take no more taps.
TEST_F(GameTest, Door31SkippedShowsTheAnswerAndTakesNoTaps) {
    Configurations::store().set("usersCoins", 600);
    run("door 31");
    run("tap 37 132"); // the red lamp, switched off
    run("tap 298 346");
    run("wait 0.5");
    run("tap 88 308"); // "Skip"
    run("wait 0.5");
    run("tap 37 132");
    run("tap 76 171");
    const nlohmann::json scene = run("scene");
    auto shown = [&scene](const std::string& texture, float x, float y) {
        for (const auto& o : scene["objects"]) {
            if (o["texture"] == texture && o["x"] == x && o["y"] == y) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(shown("redOn31", 22, 117));
    EXPECT_TRUE(shown("greenOff31", 61, 156));
    EXPECT_TRUE(shown("redOff31", 56, 297));
    EXPECT_FALSE(shown("greenOn31", 61, 156));
    EXPECT_FALSE(shown("redOff31", 22, 117));
}
