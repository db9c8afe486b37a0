#include "../DoorCases.h"

// The signpost is first tilted along to the far end and back. The bottom right car goes round the five
// colours and on to the fourth, blue, one short of its green; then every other car is painted its
// column's colours, the upper lane 4, 3, 1, 5 and 2 taps from the left, the lower 1, 2, 3 and 4. The
// last tap on the bottom right car opens the door.
static const bool added = addDoorCase({
    .door = 84,
    .nearMiss = {"tilt -1 0 0", "wait 1.5", "tilt 1 0 0", "wait 1.5", "tilt 0 0 1", "tap 286 228 9",
                 "tap 34 122 4", "tap 97 122 3", "tap 160 122", "tap 223 122 5", "tap 286 122 2",
                 "tap 34 228", "tap 97 228 2", "tap 160 228 3", "tap 223 228 4", "wait 0.4"},
    .answer = {"tap 286 228", "wait 0.4"},
    .arrowTap = "tap 161 190",
});

#include "../GameFixture.h"

// The card's two cars stand one over the other: the mirrored upper one has its left edge at 135 like
// the lower one, not pushed to the right by its scale counted twice.
TEST_F(GameTest, Door84CardCarsStandOneOverTheOther) {
    run("door 84");
    const nlohmann::json scene = run("scene");
    std::vector<double> lefts;
    for (const auto& o : scene["objects"]) {
        if (o["texture"] == "white84" && o["w"].get<double>() > 60) {
            lefts.push_back(o["x"].get<double>());
        }
    }
    ASSERT_EQ(lefts.size(), 2u);
    EXPECT_NEAR(lefts[0], 135, 0.01);
    EXPECT_NEAR(lefts[1], 135, 0.01);
}
