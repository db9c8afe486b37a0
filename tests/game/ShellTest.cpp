#include "Configurations.h"
#include "GameFixture.h"

#include <fstream>
#include <string>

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

TEST_F(GameTest, TheListsEdgeMasksTakeTheTouchesOnThem) {
    run("tap 160 229");
    run("wait 0.4");
    run("tap 58 54"); // on the top mask, over door 1's upper edge
    EXPECT_EQ(run("wait 1")["screen"], "select");
    run("tap 58 462"); // on the bottom mask, over the lowest row
    EXPECT_EQ(run("wait 1")["screen"], "select");
    run("tap 58 62"); // just below the mask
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

TEST_F(GameTest, AStillScreenIsNotDrawnAgain) {
    // Nothing moves on the home screen or in door 3 once their fades are over, so nothing may ask for a
    // new frame (the loading screen's turning clip did, four times a second, long after it was gone).
    for (const char* screen : {"wait 1", "door 3"}) {
        run(screen);
        run("wait 1");
        auto drawn = driver->engine().framesDrawn();
        run("wait 2");
        EXPECT_EQ(driver->engine().framesDrawn(), drawn) << "after " << screen;
    }
}

TEST_F(GameTest, OnceTheHomeFadeHasBegunATapOnTheArrowLeadsNowhere) {
    run("door 1");
    run("tap 60 170"); // the call button
    run("wait 1");
    run("tap 250 398"); // home: the fade cover comes down over the open door
    run("tap 161 186"); // the armed arrow, under the cover
    json a = run("wait 1");
    EXPECT_EQ(a["screen"], "home");
    EXPECT_EQ(a["door"], nullptr);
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
    /// `withDoorOne` copies door 1's folder too; without it the door has none.
    explicit BrokenInstall(const std::filesystem::path& from, bool withDoorOne = false) {
        namespace fs = std::filesystem;
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(from / "assets", root / "assets", fs::copy_options::recursive);
        fs::copy(from / "sounds", root / "sounds", fs::copy_options::recursive);
        fs::create_directories(root / "roomAssets" / "1x");
        fs::create_directory_symlink(fs::canonical(from / "roomAssets" / "1x" / "general"),
                                     root / "roomAssets" / "1x" / "general");
        if (withDoorOne) {
            fs::copy(from / "roomAssets" / "1x" / "1", root / "roomAssets" / "1x" / "1",
                     fs::copy_options::recursive);
        }
    }
    BrokenInstall(const BrokenInstall&) = delete;
    BrokenInstall& operator=(const BrokenInstall&) = delete;
    ~BrokenInstall() { std::filesystem::remove_all(root); }
};

enum class Damage { CutInHalf, Garbled };

/// Cuts the file at half its length, or turns a run of bytes in its middle into others.
void damage(const std::filesystem::path& file, Damage how) {
    std::string bytes(std::filesystem::file_size(file), '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_GT(bytes.size(), 200u) << file;
    if (how == Damage::CutInHalf) {
        bytes.resize(bytes.size() / 2);
    } else {
        for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 64; ++i) {
            bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
        }
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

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

struct BrokenFile {
    const char* what;
    std::string file; // under the install; for door 1's folder, "*.png" is its first picture
    Damage how;
};

void PrintTo(const BrokenFile& c, std::ostream* os) {
    *os << c.what;
}

class BrokenShared : public ::testing::TestWithParam<BrokenFile> {};

// A shared file that is cut off or garbled ends the game at the loading screen, with the file named.
TEST_P(BrokenShared, EndsTheGameNamingTheFile) {
    const BrokenFile& c = GetParam();
    BrokenInstall install(installed());
    damage(install.root / c.file, c.how);
    Driver::Options o;
    o.appFolder = install.root;
    Driver driver(o);
    ASSERT_TRUE(driver.failed()) << c.file << " went unnoticed";
    std::string name = std::filesystem::path(c.file).filename().string();
    EXPECT_NE(driver.main().fatalError().find(name), std::string::npos) << driver.main().fatalError();
    EXPECT_TRUE(driver.device().quitRequested());
}

const BrokenFile BROKEN_SHARED[] = {
    {"PictureCut", "assets/1x/popupBg.png", Damage::CutInHalf},
    {"FontCut", "assets/1x/colfaxMedium.fnt", Damage::CutInHalf},
    {"FontGarbled", "assets/1x/colfaxMedium.fnt", Damage::Garbled},
    {"SoundCut", "sounds/CLCIK.ogg", Damage::CutInHalf},
    {"SoundGarbled", "sounds/CLCIK.ogg", Damage::Garbled},
    {"MusicCut", "sounds/Secret Agent Theme.ogg", Damage::CutInHalf},
};
INSTANTIATE_TEST_SUITE_P(BrokenAssets, BrokenShared, ::testing::ValuesIn(BROKEN_SHARED),
                         [](const auto& p) { return std::string(p.param.what); });

class BrokenDoorPicture : public ::testing::TestWithParam<Damage> {};

// A door's own picture that is broken leads home with a notice naming it.
TEST_P(BrokenDoorPicture, LeadsHomeWithANoticeNamingTheFile) {
    BrokenInstall install(installed(), true);
    std::filesystem::path folder = install.root / "roomAssets" / "1x" / "1", picture;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".png" && (picture.empty() || entry.path() < picture)) {
            picture = entry.path();
        }
    }
    damage(picture, GetParam());
    Driver::Options o;
    o.appFolder = install.root;
    Driver driver(o);
    ASSERT_FALSE(driver.failed()) << driver.main().fatalError();
    driver.run("door 1");
    nlohmann::json a = *driver.run("wait 1");
    EXPECT_EQ(a["screen"], "home");
    ASSERT_TRUE(a["popup"].is_string());
    std::string notice = a["popup"];
    EXPECT_NE(notice.find("Door 1 could not be loaded"), std::string::npos) << notice;
    EXPECT_NE(notice.find("roomAssets/1x/1/" + picture.filename().string()), std::string::npos) << notice;
    EXPECT_EQ(notice.find(install.root.string()), std::string::npos)
        << "the notice names the file as installed";
}

INSTANTIATE_TEST_SUITE_P(BrokenAssets, BrokenDoorPicture,
                         ::testing::Values(Damage::CutInHalf, Damage::Garbled),
                         [](const auto& p) { return p.param == Damage::CutInHalf ? "Cut" : "Garbled"; });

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
