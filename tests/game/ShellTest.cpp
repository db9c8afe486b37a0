#include "Configurations.h"
#include "GameFixture.h"

#include <fstream>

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

namespace {

/// A copy of the baked folders in which one file can be broken or left out.
struct BrokenInstall {
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("qm-install-" + std::to_string(::getpid()));
    explicit BrokenInstall(const std::filesystem::path& from) {
        namespace fs = std::filesystem;
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(from / "assets", root / "assets", fs::copy_options::recursive);
        fs::create_directories(root / "roomAssets" / "1x");
        fs::create_directory_symlink(fs::canonical(from / "roomAssets" / "1x" / "general"),
                                     root / "roomAssets" / "1x" / "general");
        fs::create_directory_symlink(fs::canonical(from / "sounds"), root / "sounds");
    }
    ~BrokenInstall() { std::filesystem::remove_all(root); }
};

std::filesystem::path installed() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace

TEST(BrokenAssets, ABrokenSharedPictureEndsTheGameNamingTheFile) {
    BrokenInstall install(installed());
    std::ofstream(install.root / "assets" / "1x" / "colfaxMedium.png") << "not a picture";
    Driver::Options o;
    o.appFolder = install.root;
    Driver driver(o);
    EXPECT_TRUE(driver.failed());
    EXPECT_NE(driver.main().fatalError().find("colfaxMedium.png"), std::string::npos)
        << driver.main().fatalError();
    EXPECT_TRUE(driver.device().quitRequested());
}

TEST(BrokenAssets, AMissingDoorFolderLeadsHomeWithAMessage) {
    BrokenInstall install(installed());
    Driver::Options o;
    o.appFolder = install.root; // no folder for door 1
    Driver driver(o);
    ASSERT_FALSE(driver.failed());
    nlohmann::json a = *driver.run("door 1");
    a = *driver.run("wait 1");
    EXPECT_EQ(a["screen"], "home");
    ASSERT_TRUE(a["popup"].is_string());
    EXPECT_NE(a["popup"].get<std::string>().find("Door 1 could not be loaded"), std::string::npos);
}

TEST(Logo, KeepsItsSizeInPointsWhateverThePictureScale) {
    // 480x720 takes the 1x loading pictures but the 2x asset folders.
    auto logoWidth = [](int w, int h) -> double {
        Driver::Options o;
        o.width = w, o.height = h;
        o.appFolder = installed();
        Driver driver(o);
        nlohmann::json scene = *driver.run("scene");
        for (const auto& obj : scene["objects"]) {
            if (obj["texture"] == "logo") {
                return obj["w"].get<double>(); // in points, which every 2:3 screen has 320 of
            }
        }
        return 0.0;
    };
    double small = logoWidth(320, 480);
    ASSERT_GT(small, 100);
    EXPECT_NEAR(logoWidth(480, 720), small, 0.5);
    EXPECT_NEAR(logoWidth(640, 960), small, 0.5);
}
