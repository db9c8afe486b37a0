#include "../DoorCases.h"

// Two fingers at once. The left bolt shot down with its leaf shut locks nothing, and a leaf let go half
// open swings shut. Held fully open, the left leaf is not locked by the right bolt, only by its own
// moved at the stop; the right leaf, pulled past its open end and bolted, then opens the way.
static const bool added = addDoorCase({
    .door = 85,
    .nearMiss = {"drag 67 130 67 240", "down 0 150 180", "move 0 120 180", "up 0", "wait 0.5",
                 "down 0 150 180", "move 0 60 180", "down 1 253 130", "move 1 253 240", "up 1",
                 "down 1 67 240", "move 1 67 250", "up 1", "up 0", "wait 0.5"},
    .answer = {"down 0 190 180", "move 0 300 180", "down 1 253 240", "move 1 253 250", "up 1", "up 0",
               "wait 0.6"},
    .arrowTap = "tap 161 190",
});

#include "../GameFixture.h"

// Both leaves held at once, one finger each: the leaf grabbed first goes on following its own finger
// when the second is grabbed, without a jump.
TEST_F(GameTest, Door85TwoFingersHoldBothLeavesWithoutAJump) {
    run("door 85");
    auto leftShown = [this] {
        const nlohmann::json scene = run("scene");
        for (const auto& o : scene["objects"]) {
            if (o["texture"] == "leftDoor85") {
                return o["w"].get<double>();
            }
        }
        return 0.0;
    };
    const double shut = leftShown();
    run("down 0 150 180");
    run("move 0 130 180");
    EXPECT_NEAR(leftShown(), shut - 20, 0.01);
    run("down 1 190 180");
    run("move 1 200 180");
    run("move 0 125 180");
    EXPECT_NEAR(leftShown(), shut - 25, 0.01);
    run("up 1");
    run("up 0");
}
