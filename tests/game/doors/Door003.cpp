#include "../DoorCases.h"

// The knocker's ring hangs at the right edge; carried onto the lion's mouth it snaps in, then a knock.
static const bool added = addDoorCase({
    .door = 3,
    .nearMiss = {"tap 297 97", "tap 161 205", "drag 309 97 172 234", "tap 161 205"},
    .answer = {"drag 172 234 161 234", "tap 161 205", "wait 0.5"},
    .arrowTap = "tap 161 186",
});

#include "../GameFixture.h"
#include "Configurations.h"

#include <map>
#include <string>

namespace {
// Left edges of the knocker's pieces and of what shows of the left leaf.
std::map<std::string, float> leftEdges(const nlohmann::json& scene) {
    std::map<std::string, float> x;
    for (const auto& o : scene["objects"]) {
        if (o["texture"].is_string()) {
            x[o["texture"].get<std::string>()] = o["x"].get<float>();
            if (o["texture"] == "leftDoor3") {
                x["leftDoor3 shown"] = o["w"].get<float>();
            }
        }
    }
    return x;
}
} // namespace

// The knocker fades out on the left leaf, going with it as it slides; a ring never hung on it stays
// where it lies.
TEST_F(GameTest, Door3TheKnockerGoesOutWithTheLeftLeaf) {
    run("door 3");
    run("drag 309 97 161 234");
    run("tap 161 205");
    run("wait 0.45");
    auto x = leftEdges(run("scene"));
    const float slid = 69 - x.at("leftDoor3 shown");
    EXPECT_GT(slid, 10);
    EXPECT_NEAR(x.at("lion3"), 135 - slid, 1);
    EXPECT_NEAR(x.at("ring3"), 161 - 21 * 1.3f / 2 - slid, 1);

    Configurations::store().set("usersCoins", 600);
    run("door 3");
    run("tap 298 346"); // the skip button
    run("wait 0.5");
    run("tap 88 308"); // "Skip"
    run("wait 0.15");
    x = leftEdges(run("scene"));
    EXPECT_EQ(x.at("ring3"), 299);
    EXPECT_LT(x.at("lion3"), 135);
}
