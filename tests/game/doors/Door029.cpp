#include "../DoorCases.h"
#include "../GameFixture.h"
#include "Configurations.h"

#include <string>

// The cloth is taken and selected, ten strokes over the scanner bring out the print, and a hand held on it
// for 180 frames opens the door. Strokes without the cloth or unselected, one that starts beside the pad,
// one that starts on the housing just above the glass, one of exactly 80 points, a hold before the tenth
// wipe and a hold let go a little early all fall short.
namespace {
const char* const WIPE = "drag 262 150 262 240";
} // namespace

static const bool added = addDoorCase({
    .door = 29,
    .nearMiss = {WIPE,
                 "tap 127 302",
                 "wait 1",
                 WIPE,
                 "tap 41 398",
                 "drag 230 150 230 240", // begins beside the pad
                 "drag 262 142 262 240", // begins on the housing, above the glass
                 "drag 262 150 262 230", // 80 points
                 WIPE,
                 WIPE,
                 WIPE,
                 WIPE,
                 WIPE,
                 WIPE,
                 WIPE,
                 WIPE,
                 WIPE,
                 "down 1 268 182",
                 "wait 3.2",
                 "up 1",
                 WIPE,
                 "down 1 268 182",
                 "wait 2.9",
                 "up 1"},
    .answer = {"down 1 268 182", "wait 3.1", "up 1"},
    .arrowTap = "tap 161 186",
});

// The grime over the glass thins with each wipe that counts and is gone after the tenth, when the ready
// lamp turns from red to green; the print fades under the held hand, and the glass stays clean and the
// lamp green once the door is open. A skip shows the lamp green too.
TEST_F(GameTest, Door29GrimeThinsWithEachWipeAndStaysGone) {
    auto alpha = [this](const std::string& texture) {
        const nlohmann::json scene = run("scene");
        for (const auto& o : scene["objects"]) {
            if (o["texture"] == texture) {
                return o["alpha"].get<float>();
            }
        }
        ADD_FAILURE() << texture << " not in the scene";
        return -1.0f;
    };
    run("door 29");
    EXPECT_FLOAT_EQ(alpha("grime29"), 1);
    EXPECT_FLOAT_EQ(alpha("lamp29"), 0);
    run("tap 127 302");
    run("wait 1");
    run("tap 41 398");
    run("drag 262 150 262 230"); // 80 points: no wipe, no change
    EXPECT_FLOAT_EQ(alpha("grime29"), 1);
    for (int i = 0; i < 5; ++i) {
        run(WIPE);
    }
    EXPECT_FLOAT_EQ(alpha("grime29"), 0.5f);
    for (int i = 0; i < 4; ++i) {
        run(WIPE);
    }
    EXPECT_FLOAT_EQ(alpha("lamp29"), 0);
    run(WIPE);
    EXPECT_FLOAT_EQ(alpha("grime29"), 0);
    EXPECT_FLOAT_EQ(alpha("hand29"), 1);
    EXPECT_FLOAT_EQ(alpha("lamp29"), 1);
    run("down 1 268 182");
    run("wait 3.1");
    run("up 1");
    run("wait 1");
    EXPECT_TRUE(run("scene")["open"].get<bool>());
    EXPECT_FLOAT_EQ(alpha("grime29"), 0);
    EXPECT_FLOAT_EQ(alpha("hand29"), 0);
    EXPECT_FLOAT_EQ(alpha("lamp29"), 1);

    Configurations::store().set("usersCoins", 600);
    run("door 29");
    EXPECT_FLOAT_EQ(alpha("lamp29"), 0);
    run("tap 298 346");
    run("wait 0.5");
    run("tap 88 308"); // "Skip"
    run("wait 1");
    EXPECT_TRUE(run("scene")["open"].get<bool>());
    EXPECT_FLOAT_EQ(alpha("lamp29"), 1);
}
