#include "Configurations.h"
#include "DoorCases.h"
#include "Driver.h"
#include "Main.h"
#include "builtin/BuiltinAssets.h"
#include "engine/Text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

/// Table keys that nothing plays: their sounds are baked with the rest of the table all the same.
const std::set<std::string> SILENT_KEYS = {"pinClick",  "coins",     "potBreak",
                                           "potBreak3", "bookClose", "swordWhoosh"};

fs::path installed() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::set<std::string> stems(const fs::path& folder, const std::string& ext) {
    std::set<std::string> out;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ext) {
            out.insert(entry.path().stem().string());
        }
    }
    return out;
}

std::string joined(const std::set<std::string>& names) {
    std::string out;
    for (const auto& n : names) {
        out += (out.empty() ? "" : ", ") + n;
    }
    return out;
}

/// What the game asks for while it is played: texture names by the door on screen (0 away from a door),
/// the fonts of every text field that ever stood in the scene, and the sound keys played.
struct Asked {
    std::map<int, std::set<std::string>> textures;
    std::set<std::string> fonts;
    std::set<std::string> sounds;
};

/// Plays the game the way the door rows do, writing down what it asks for.
class Player {
public:
    explicit Player(Asked& asked, Driver::Options o = {}) : _asked(asked) {
        o.appFolder = installed();
        o.textureLookups = [this](const std::string& name) {
            _asked.textures[_driver ? _driver->main().activeDoor() : 0].insert(name);
        };
        _driver = std::make_unique<Driver>(o);
        EXPECT_FALSE(_driver->failed()) << _driver->main().fatalError();
        noteFonts();
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player() {
        auto last = std::move(_driver); // what the game looks up as it closes counts as the shell's
    }

    json run(const std::string& line) {
        json a = *_driver->run(line);
        for (const auto& key : a["sounds"]) {
            _asked.sounds.insert(key.get<std::string>());
        }
        noteFonts();
        return a;
    }
    void runAll(const std::vector<std::string>& lines) {
        for (const auto& line : lines) {
            run(line);
        }
    }
    Driver& driver() { return *_driver; }

    /// Opens a door as its own row finds it: the seed of a fresh game and no tilt.
    json visit(int door) {
        _driver->engine().reseed(Driver::Options{}.seed);
        _driver->clearTilt();
        return run("door " + std::to_string(door));
    }
    /// Answers a prompt that the arrow brought up ("Later", or the notice's only button).
    void dismissPrompt() {
        if (run("wait 1")["popup"].is_string()) {
            run("tap 231 333");
            run("wait 0.5");
        }
    }

private:
    void noteFonts() {
        walk(_driver->engine().stage());
        walk(_driver->engine().overlay());
    }
    void walk(const qm::DisplayObject& o) {
        if (const auto* tf = dynamic_cast<const qm::TextField*>(&o)) {
            _asked.fonts.insert(tf->fontName());
        }
        if (const auto* c = dynamic_cast<const qm::Container*>(&o)) {
            for (const auto& child : c->children()) {
                walk(*child);
            }
        }
    }

    Asked& _asked;
    std::unique_ptr<Driver> _driver;
};

/// Every door played through its row's near miss, answer and arrow, in one game from the home screen,
/// past the prompts; then each door skipped; then the hint offers and the game's own adverts.
Asked playEverything() {
    Asked asked;
    const auto& cases = doorCases();
    EXPECT_EQ(cases.size(), 100u);
    {
        Player p(asked);
        p.run("tap 53 144"); // sound off and on again
        p.run("tap 53 144");
        p.run("tap 160 229"); // play: the list of doors
        p.run("wait 1");
        for (const DoorCase& c : cases) {
            p.visit(c.door);
            p.runAll(c.nearMiss);
            p.run("wait 0.5");
            json a;
            for (const auto& step : c.answer) {
                a = p.run(step);
            }
            EXPECT_TRUE(a["open"]) << "door " << c.door << " stays shut, so its solved look is not asked for";
            p.run("wait 0.5");
            p.run(c.arrowTap);
            p.dismissPrompt();
        }
    }
    {
        Player p(asked);
        for (const DoorCase& c : cases) {
            Configurations::store().set("usersCoins", 600);
            p.visit(c.door);
            p.run("tap 298 346"); // skip
            p.run("wait 0.5");
            p.run("tap 88 308"); // "Skip"
            EXPECT_TRUE(p.run("wait 0.5")["open"]) << "door " << c.door;
            p.run("wait 0.5");
            p.runAll(c.afterSkip);
            p.run(c.arrowTap);
            p.dismissPrompt();
        }
    }
    {
        Player p(asked);
        Configurations::store().set("usersCoins", 300);
        p.visit(1);
        p.runAll({"tap 248 44", "wait 0.5", "tap 88 308", "wait 1", "tap 160 308", "wait 0.5"}); // a hint
        Configurations::store().set("usersCoins", 0);
        p.visit(2);
        for (const char* offer : {"tap 248 44", "tap 298 346"}) { // a hint, a skip: too few coins
            p.runAll({offer, "wait 0.5", "tap 88 308", "wait 1", "tap 160 308", "wait 0.5"});
        }
    }
    {
        Driver::Options o;
        o.advertAppId = "house";
        o.interstitialUnitId = "card";
        Player p(asked, o);
        p.visit(1);
        for (const DoorCase& c : std::vector(cases.begin(), cases.begin() + 3)) { // the card after the third
            p.runAll(c.nearMiss);
            p.runAll(c.answer);
            p.run("wait 1.5");
            p.run(c.arrowTap);
            p.run("wait 3");
        }
    }
    return asked;
}

} // namespace

// What the code asks for is found by playing it, so a picture added to a door's art but never shown, or
// a name in a door's code that its art lacks, both fail here, at each of the two picture scales.
TEST(AssetInventory, EveryAssetAskedForIsBakedAtBothScalesAndNothingElseIs) {
    const Asked asked = playEverything();
    std::set<std::string> allTextures;
    for (const auto& [door, names] : asked.textures) {
        allTextures.insert(names.begin(), names.end());
    }
    ASSERT_GT(asked.textures.size(), 100u) << "every door asks for pictures";

    for (const char* scale : {"1x", "2x"}) {
        SCOPED_TRACE(scale);
        fs::path shared = installed() / "assets" / scale;
        fs::path rooms = installed() / "roomAssets" / scale;
        std::set<std::string> fonts = stems(shared, ".fnt");
        std::set<std::string> sharedPictures = stems(shared, ".png");
        sharedPictures.merge(stems(rooms / "general", ".png"));
        sharedPictures.insert("logo"); // made from the loading screen's picture at start-up

        for (const auto& [door, names] : asked.textures) {
            std::set<std::string> own =
                door ? stems(rooms / std::to_string(door), ".png") : std::set<std::string>{};
            std::set<std::string> missing;
            for (const auto& n : names) {
                if (!sharedPictures.contains(n) && !own.contains(n)) {
                    missing.insert(n);
                }
            }
            EXPECT_TRUE(missing.empty())
                << (door ? "door " + std::to_string(door) : std::string("the shell"))
                << " asks for pictures that are not baked where it finds them: " << joined(missing);
            if (door) {
                std::set<std::string> unused;
                std::set_difference(own.begin(), own.end(), names.begin(), names.end(),
                                    std::inserter(unused, unused.end()));
                EXPECT_TRUE(unused.empty()) << "door " << door << " never asks for " << joined(unused);
            }
        }

        std::set<std::string> unusedShared;
        for (const auto& n : sharedPictures) {
            if (!allTextures.contains(n) && !fonts.contains(n) && n != "logo") {
                unusedShared.insert(n);
            }
        }
        EXPECT_TRUE(unusedShared.empty()) << "shared pictures nothing asks for: " << joined(unusedShared);

        std::set<std::string> missingFonts, pagelessFonts, unusedFonts;
        std::set_difference(asked.fonts.begin(), asked.fonts.end(), fonts.begin(), fonts.end(),
                            std::inserter(missingFonts, missingFonts.end()));
        std::set_difference(fonts.begin(), fonts.end(), asked.fonts.begin(), asked.fonts.end(),
                            std::inserter(unusedFonts, unusedFonts.end()));
        std::copy_if(fonts.begin(), fonts.end(), std::inserter(pagelessFonts, pagelessFonts.end()),
                     [&](const std::string& f) { return !fs::is_regular_file(shared / (f + ".png")); });
        EXPECT_TRUE(missingFonts.empty()) << "fonts asked for and not baked: " << joined(missingFonts);
        EXPECT_TRUE(unusedFonts.empty()) << "fonts baked and never used: " << joined(unusedFonts);
        EXPECT_TRUE(pagelessFonts.empty()) << "fonts without their page: " << joined(pagelessFonts);

        std::set<std::string> folders, expected = {"general"};
        for (const auto& entry : fs::directory_iterator(rooms)) {
            folders.insert(entry.path().filename().string());
        }
        for (const DoorCase& c : doorCases()) {
            expected.insert(std::to_string(c.door));
        }
        EXPECT_EQ(folders, expected) << "one folder a door and the general one";
    }

    // Sounds: every file of the sounds folder is played by some key, the music and the silent keys aside.
    std::set<std::string> files = stems(installed() / "sounds", ".ogg"), wanted = {Main::MUSIC_FILE};
    std::set<std::string> silentPlayed, missingSounds;
    for (const auto& row : Main::soundTable()) {
        bool played = asked.sounds.contains(row.key);
        if (SILENT_KEYS.contains(row.key)) {
            if (played) {
                silentPlayed.insert(row.key);
            }
            wanted.insert(row.source);
            continue;
        }
        EXPECT_TRUE(played) << "\"" << row.key << "\" is in the table but never played";
        if (row.builtIn) {
            EXPECT_FALSE(qm::builtin::find(std::string(row.source) + ".ogg").empty()) << row.source;
        } else {
            wanted.insert(row.source);
        }
    }
    EXPECT_TRUE(silentPlayed.empty()) << "played now, no longer silent: " << joined(silentPlayed);
    EXPECT_EQ(files, wanted);
    for (const auto& key : asked.sounds) {
        bool known = key == "bgMusic" || std::any_of(Main::soundTable().begin(), Main::soundTable().end(),
                                                     [&](const auto& row) { return key == row.key; });
        EXPECT_TRUE(known) << "\"" << key << "\" is played but not in the sound table";
    }
}

// Each effect is levelled in its recipe for the volume the sound table plays it at, so that all of them
// sound equally loud in the game: a recipe's QM_TABLE_VOLUME (1 where it names none) must be its key's.
TEST(AssetInventory, EachRecipeIsLevelledForItsKeysTableVolume) {
    const fs::path recipes = fs::path(QM_AUDIO_SOURCES) / "effects";
    for (const Main::SoundRow& row : Main::soundTable()) {
        std::ifstream recipe(recipes / (std::string(row.key) + ".sh"));
        ASSERT_TRUE(recipe) << row.key << " has no recipe";
        float volume = 1;
        for (std::string line; std::getline(recipe, line);) {
            if (line.starts_with("QM_TABLE_VOLUME=")) {
                volume = std::stof(line.substr(line.find('=') + 1));
            }
        }
        EXPECT_FLOAT_EQ(volume, row.volume) << row.key;
    }
}
