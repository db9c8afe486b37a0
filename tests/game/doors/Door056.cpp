#include "../DoorCases.h"
#include "../GameFixture.h"

#include <string>
#include <vector>

// The keys at their centres: 0 under the middle column, 1 to 9 row by row. The slates read 1 4 1 1.
namespace {
const char* const KEY[] = {"tap 162 239", "tap 124 122", "tap 162 122", "tap 197 122", "tap 124 161",
                           "tap 162 161", "tap 197 161", "tap 124 203", "tap 162 203", "tap 197 203"};
} // namespace

// Turned over to read the slates and upright again; the code with its last key wrong, then read
// backwards, then 4 1 0; a tap between two keys counts for nothing. The answer solves on its fifth key.
static const bool added = addDoorCase({
    .door = 56,
    .nearMiss =
        [] {
            std::vector<std::string> taps{"tilt 0 -1 0", "wait 0.3", "tilt 0 1 0", "wait 0.3"};
            for (const auto& t : tapsOf(KEY, {1, 4, 1, 2, 1, 1, 4, 1, 4, 1, 0})) {
                taps.push_back(t);
            }
            taps.emplace_back("tap 143 161");
            return taps;
        }(),
    .answer =
        [] {
            auto taps = tapsOf(KEY, {4, 1, 4, 1, 1});
            taps.emplace_back("wait 0.3");
            return taps;
        }(),
    .arrowTap = "tap 161 186",
});

namespace {

class Door56 : public GameTest {
protected:
    bool chalkShown() {
        int shown = 0;
        nlohmann::json scene = run("scene");
        for (const auto& o : scene["objects"]) {
            shown += o["texture"] == "item1_56" || o["texture"] == "item2_56";
        }
        EXPECT_TRUE(shown == 0 || shown == 2) << "both slates or neither";
        return shown == 2;
    }
};

} // namespace

TEST_F(Door56, TheChalkShowsOnlyPastUpsideDownAndStaysOnceSolved) {
    run("door 56");
    EXPECT_FALSE(chalkShown()) << "nothing before the first reading";
    run("tilt 0 -0.9 0");
    run("wait 0.1");
    EXPECT_FALSE(chalkShown()) << "-0.9 is not yet upside down";
    run("tilt 0 -0.91 0");
    run("wait 0.1");
    EXPECT_TRUE(chalkShown());
    run("tilt 0 1 0");
    run("wait 0.1");
    EXPECT_FALSE(chalkShown()) << "upright again hides it";
    for (const auto& t : tapsOf(KEY, {1, 4, 1, 1})) {
        run(t);
    }
    EXPECT_TRUE(chalkShown()) << "solved upright, the chalk shows";
    run("tilt 0 1 0");
    run("wait 0.5");
    EXPECT_TRUE(chalkShown()) << "and stays whichever way up";
    EXPECT_EQ(run(KEY[1])["sounds"].size(), 0u) << "the keys are deaf";
}
