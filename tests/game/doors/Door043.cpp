#include "../DoorCases.h"
#include "../GameFixture.h"

#include <array>
#include <string>

// Blocks 1 to 9 as the first layout lays them (the seed is fixed): their centres. Taps during the
// showing and between two sockets count for nothing; eight right taps leave the door shut.
namespace {
const char* const FIRST_LAYOUT[] = {"tap 158 177", "tap 120 177", "tap 120 225", "tap 196 177", "tap 158 225",
                                    "tap 158 129", "tap 120 129", "tap 196 129", "tap 196 225"};
} // namespace

static const bool added = addDoorCase({
    .door = 43,
    .nearMiss = {"tap 120 177", "wait 2", "tap 158 177", "wait 3.5", // the showing ignores taps
                 "tap 139 177",                                      // between two sockets
                 FIRST_LAYOUT[0], FIRST_LAYOUT[1], FIRST_LAYOUT[2], FIRST_LAYOUT[3], FIRST_LAYOUT[4],
                 FIRST_LAYOUT[5], FIRST_LAYOUT[6], FIRST_LAYOUT[7]},
    .answer = {FIRST_LAYOUT[8], "wait 1.2"},
    .arrowTap = "tap 161 175",
});

namespace {

class Door43 : public GameTest {
protected:
    // Where each block lies now, read from the scene: its number's centre.
    std::array<std::string, 9> blockTaps() {
        std::array<std::string, 9> taps;
        nlohmann::json scene = run("scene");
        for (const auto& o : scene["objects"]) {
            if (o["text"].is_string() && o["w"].get<double>() < 60) {
                std::string t = o["text"];
                if (t.size() == 1 && t[0] >= '1' && t[0] <= '9') {
                    taps[t[0] - '1'] = "tap " + std::to_string(o["x"].get<int>() + 17) + " " +
                                       std::to_string(o["y"].get<int>() + 22);
                }
            }
        }
        return taps;
    }
};

} // namespace

// A wrong block, or one tapped a second time, shows, then the board is laid out and shown anew; the
// order then starts again from block 1 wherever it now lies.
TEST_F(Door43, AWrongBlockStartsAgainWithANewShowing) {
    run("door 43");
    run("wait 5");
    auto first = blockTaps();
    run(first[0]);
    run(first[1]);
    run(first[1]); // block 2 again
    run("wait 0.2");
    run(first[2]); // ignored during the pause
    run("wait 1");
    auto second = blockTaps();
    EXPECT_NE(first, second) << "a new layout";
    EXPECT_EQ(run(second[0])["sounds"].size(), 0u) << "the new showing ignores taps";
    run("wait 5.5");
    nlohmann::json a;
    for (const auto& tap : second) {
        a = run(tap);
        EXPECT_FALSE(a["open"]);
    }
    EXPECT_TRUE(run("wait 1.2")["open"]);
}
