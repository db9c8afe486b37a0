#include "../DoorCases.h"

// The crate slides right and the bag left off the gold phone, which goes into the empty box on the wall.
static const bool added = addDoorCase({
    .door = 18,
    .nearMiss = {"tap 46 175", "tap 184 340 9", "tap 130 270 2", "tap 46 175", "tap 166 335", "wait 1",
                 "tap 46 175", "tap 41 398", "tap 18 175", "tap 75 175", "tap 46 150", "tap 46 201"},
    .answer = {"tap 46 175", "wait 0.4"},
    .arrowTap = "tap 161 186",
});

#include "../GameFixture.h"

// Once the phone is in its box, the crate and the sack still take their nudges; only a skip stops them.
TEST_F(GameTest, Door18CrateAndSackStillMoveOnceThePhoneIsPlaced) {
    run("door 18");
    for (const char* step : {"tap 184 340 9", "tap 130 270 2", "tap 166 335", "wait 1", "tap 41 398"}) {
        run(step);
    }
    run("tap 46 175"); // the phone into its box
    EXPECT_EQ(run("wait 1")["open"], true);
    EXPECT_EQ(run("tap 274 340")["sounds"], nlohmann::json::array({"itemUsed"})) << "the crate";
    EXPECT_EQ(run("tap 110 270")["sounds"], nlohmann::json::array({"itemUsed"})) << "the sack";
}
