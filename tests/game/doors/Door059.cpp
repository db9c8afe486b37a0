#include "../DoorCases.h"
#include "../GameFixture.h"
#include "Configurations.h"

#include <string>

// The lever's knob stands at (256, 140) once shown; the stars lie where the fixed seed puts them, each
// drawn x first, then y. Two shakes show nothing and the lever cannot be pulled yet; the third shows it.
// Four stars of the five fail the attempt, the lever goes, and three shakes are needed again: two here,
// the third in the answer.
static const bool added = addDoorCase({
    .door = 59,
    .nearMiss = {"shake 2", "wait 0.2", "tap 256 140", "shake 1", "wait 0.1", "tap 256 140", "tap 145 335",
                 "tap 218 314", "tap 30 113", "tap 100 335", "wait 2.2", "tap 256 140", "shake 2",
                 "wait 0.1"},
    .answer = {"shake 1", "wait 0.1", "tap 256 140", "tap 40 180", "tap 92 178", "tap 120 248", "tap 128 320",
               "tap 175 285", "wait 0.3"},
    .arrowTap = "tap 161 186",
});

namespace {

bool leverShown(const nlohmann::json& scene) {
    for (const auto& o : scene["objects"]) {
        if (o["texture"] == "lever59") {
            return true;
        }
    }
    return false;
}

} // namespace

// A skip in the middle of an attempt ends it: the lever and stars go at once, and the end of the
// attempt brings back neither the shake nor the lever.
TEST_F(GameTest, Door59ASkipDuringAnAttemptEndsItForGood) {
    Configurations::store().set("usersCoins", 600);
    run("door 59");
    run("shake 3");
    run("tap 256 140");
    run("tap 298 346"); // the skip button
    run("wait 0.5");
    run("tap 88 308"); // "Skip"
    nlohmann::json a = run("wait 0.1");
    ASSERT_TRUE(a["open"]);
    EXPECT_FALSE(leverShown(run("scene")));
    run("wait 2.5");
    run("shake 6");
    run("wait 0.2");
    nlohmann::json scene = run("scene");
    EXPECT_FALSE(leverShown(scene));
    for (const auto& o : scene["objects"]) {
        EXPECT_NE(o["texture"], "star59");
    }
}
