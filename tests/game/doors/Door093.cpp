#include "../DoorCases.h"

// The slates inlaid with the candles' gems, candle 1 to 6 (heart, drop, leaf, crescent, diamond, bell):
// the second and eighth of the lower row, the seventh, third and fifth of the upper row, the fourth of
// the lower row. The near miss lights candles 3 and 4 in swapped turns, and a plain slate; then, once
// all have burnt out, it lights them in order but too slowly, so that the first is out before the sixth
// is lit.
static const bool added = addDoorCase({
    .door = 93,
    .nearMiss = {"tap 64 320", "tap 292 320", "tap 102 280", "tap 254 280", "tap 178 280", "tap 26 280",
                 "tap 140 320", "wait 15", "tap 64 320", "wait 4", "tap 292 320", "tap 254 280",
                 "tap 102 280", "tap 178 280", "wait 10.5", "tap 140 320"},
    .answer = {"wait 12", "tap 64 320", "tap 292 320", "tap 254 280", "tap 102 280", "tap 178 280",
               "tap 140 320", "wait 0.2"},
    .arrowTap = "tap 171 175",
});

#include "../GameFixture.h"
#include "Configurations.h"

#include <string>

// A lit candle is seen to burn down: its stick shortens and its flame sinks with it, the tallest from 30
// points to a stub of 5 over its 14 s. Out, it stands whole again with its flame back in place; after a
// skip the candles burn on as they stood and burn down no further.
TEST_F(GameTest, Door93CandlesBurnDownAndStandWholeOnceOut) {
    auto first = [this](const char* texture) { // the first candle's stick or flame
        const nlohmann::json scene = run("scene");
        for (const auto& o : scene["objects"]) {
            if (o["texture"] == texture) {
                return o;
            }
        }
        return nlohmann::json{};
    };
    Configurations::store().set("usersCoins", 600);
    run("door 93");
    EXPECT_EQ(first("wax1_93")["h"], 41.0f);
    run("tap 64 320"); // the red heart
    run("wait 7");
    EXPECT_EQ(first("light93")["y"], 77.0f + 12.5f);
    EXPECT_NEAR(first("wax1_93")["h"].get<float>(), 41.0f * (30 - 12.5f) / 30, 0.01f);
    run("wait 7.2");
    EXPECT_EQ(first("light93")["alpha"], 0.0f);
    EXPECT_EQ(first("light93")["y"], 77.0f);
    EXPECT_EQ(first("wax1_93")["h"], 41.0f);
    run("tap 64 320");
    run("wait 3.5");
    run("tap 298 346");
    run("wait 0.5");
    run("tap 88 308"); // "Skip"
    run("wait 1");
    const float stoodAt = first("light93")["y"];
    EXPECT_GT(stoodAt, 77.0f);
    run("wait 15");
    EXPECT_EQ(first("light93")["alpha"], 1.0f);
    EXPECT_EQ(first("light93")["y"], stoodAt);
}
