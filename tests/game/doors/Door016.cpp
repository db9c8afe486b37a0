#include "../DoorCases.h"
#include "../GameFixture.h"

#include <string>

// The glass lies under the rug; held squarely over the chalked x right of the doorway, it snaps there.
static const bool added = addDoorCase({
    .door = 16,
    .nearMiss = {"tap 254 223", "tap 137 350", "wait 0.3", "drag 137 345 246 247", "wait 0.5"},
    .answer = {"drag 255 242 254 226", "wait 0.5"},
    .arrowTap = "tap 161 186",
});

// The rug bulges over the glass until the glass is taken out, and it still lifts once the glass has
// snapped over the mark and the door stands open.
TEST_F(GameTest, Door16RugLiesFlatOnceEmptyAndStillLiftsAfterTheHit) {
    auto rug = [this] { // the rug's picture, and whether it lies down or is lifted, or nothing
        const nlohmann::json scene = run("scene");
        for (const auto& o : scene["objects"]) {
            const std::string texture = o["texture"].is_string() ? o["texture"].get<std::string>() : "";
            if (texture == "rug16" || texture == "rugFlat16") {
                return texture + (o["y"].get<float>() < 230 ? " lifted" : " down");
            }
        }
        return std::string("none");
    };
    run("door 16");
    EXPECT_EQ(rug(), "rug16 down");
    run("tap 137 350");
    run("wait 0.3");
    run("drag 137 345 254 226"); // out from under the rug and over the mark in one drag
    run("wait 0.5");
    EXPECT_EQ(rug(), "rugFlat16 down");
    EXPECT_TRUE(run("wait 0.5")["open"]);
    run("tap 137 350");
    run("wait 0.4");
    EXPECT_EQ(rug(), "rugFlat16 lifted");
}
