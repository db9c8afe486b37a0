#include "Configurations.h"
#include "GameFixture.h"

using nlohmann::json;

TEST_F(GameTest, StartsOnTheHomeScreenWithSoundAndNoCoins) {
    json a = run("wait 0");
    EXPECT_EQ(a["screen"], "home");
    EXPECT_EQ(a["coins"], 0);
    EXPECT_FALSE(driver->engine().sounds().muted());
}

TEST_F(GameTest, PlayLeadsToTheListWhereOnlyDoorOneIsOpenOnANewGame) {
    EXPECT_EQ(run("tap 160 229")["screen"], "home") << "the play button's fade has not ended";
    EXPECT_EQ(run("wait 0.4")["screen"], "select");
    EXPECT_TRUE(Configurations::store().get("levelInfos").is_array()) << "the list is stored on entry";
    EXPECT_EQ(run("tap 160 100")["screen"], "select") << "door 2 is locked";
    EXPECT_EQ(run("wait 1")["screen"], "select");
    run("tap 58 100");
    EXPECT_EQ(run("wait 1")["door"], 1);
}

TEST_F(GameTest, TwoFingersOnTwoDoorsOpenOnlyTheFirst) {
    auto list = json::array({json{{"unlocked", true}}, json{{"unlocked", true}}});
    Configurations::store().set("levelInfos", list);
    run("tap 160 229");
    run("wait 0.4");
    run("down 1 58 100");
    run("down 2 160 100");
    run("up 1");
    run("up 2");
    json a = run("wait 2");
    EXPECT_EQ(a["screen"], "door");
    EXPECT_EQ(a["door"], 1);
}

TEST_F(GameTest, TheBackKeyReturnsHomeFromTheListButDoesNothingOnTheHomeScreen) {
    EXPECT_EQ(run("back")["screen"], "home");
    run("tap 160 229");
    run("wait 0.4");
    run("back");
    EXPECT_EQ(run("wait 0.3")["screen"], "home");
}

TEST_F(GameTest, TheSoundSwitchIsStoredAndRestored) {
    auto dir = std::filesystem::temp_directory_path() / ("qm-shell-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    start(dir);
    run("tap 53 144"); // sound on: switch it off
    EXPECT_TRUE(driver->engine().sounds().muted());
    start(dir);
    EXPECT_TRUE(driver->engine().sounds().muted()) << "a new start stays silent";
    run("tap 53 144");
    EXPECT_FALSE(driver->engine().sounds().muted());
    driver.reset();
    std::filesystem::remove_all(dir);
}
