#include "../DoorCases.h"

// The car's grab bar shows at the window's head at first. Pulled half way down, the car leaves the
// door unsolved; pulled on to the bottom, it records the door, and the arrow rides in the window.
static const bool added = addDoorCase({
    .door = 95,
    .nearMiss = {"drag 160 130 160 160"},
    .answer = {"drag 160 150 160 290"},
    .arrowTap = "tap 158 165",
});

#include "../GameFixture.h"
#include "Configurations.h"

// The arrow leads on as soon as it shows in the window: tapped with the car only part way down, it
// still records the door, once.
TEST_F(GameTest, Door95ArrowTappedBeforeTheCarIsDownRecordsTheDoor) {
    run("door 95");
    EXPECT_FALSE(run("drag 160 130 160 240")["open"]);
    nlohmann::json tapped = run("tap 158 118");
    EXPECT_TRUE(tapped["open"]);
    EXPECT_EQ(tapped["coins"], Configurations::COINS_PER_LEVEL);
    EXPECT_NE(run("wait 1")["door"], 95);
    auto list = Configurations::store().get("levelInfos");
    EXPECT_TRUE(Configurations::levelInfo(list, 95).completed);
    EXPECT_TRUE(Configurations::levelInfo(list, 96).unlocked);
}
