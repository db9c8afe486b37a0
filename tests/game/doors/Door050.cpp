#include "../DoorCases.h"

// The disc turns an eighth a tap from straight up. Keys on the floor, left to right: triangle, ring,
// clover, square; holes: ring upper left (pointer -45), square lower left (225), triangle lower right
// (135), clover upper right (45). A key on its hole with the pointer elsewhere, on another key's hole, or
// 12 points off its hole shrinks back where it is let go.
namespace {
const char* const DISC = "tap 161 178";
} // namespace

static const bool added = addDoorCase({
    .door = 50,
    .nearMiss = {"drag 116 305 45 120", // the ring on its hole, the pointer up
                 DISC, "wait 0.4",
                 "drag 45 120 284 119",  // the ring on the clover's hole
                 "drag 284 119 150 330", // back to the floor
                 "drag 191 306 284 119", // the clover placed
                 "tap 161 178 6", "wait 0.4",
                 "drag 52 306 282 208", // the triangle on its hole, the pointer upper left
                 "drag 255 309 46 208", // the square on its hole, likewise
                 "tap 161 178 4", "wait 0.4", "drag 282 208 282 230",
                 "drag 282 230 294 212"}, // the triangle 22, then 12 points off
    .answer = {"drag 294 212 282 208", "tap 161 178 4", "wait 0.4", "drag 150 330 45 120", "tap 161 178 6",
               "wait 0.4", "drag 46 208 46 208", "wait 0.3"},
    .arrowTap = "tap 161 186",
});

#include "../GameFixture.h"
#include "Configurations.h"

#include <map>
#include <string>

// A key that goes in turns a quarter in its lock; one let go on its lock while the pointer shows
// another stands upright where it lies. A skip shows every key turned in its lock.
TEST_F(GameTest, Door50AKeySetInItsLockLiesTurned) {
    auto turns = [this] {
        std::map<std::string, float> rotation;
        const nlohmann::json scene = run("scene");
        for (const auto& o : scene["objects"]) {
            const auto& texture = o["texture"];
            if (texture.is_string() && texture.get<std::string>().starts_with("key")) {
                rotation[texture.get<std::string>()] = o["rotation"].get<float>();
            }
        }
        return rotation;
    };
    Configurations::store().set("usersCoins", 600);
    run("door 50");
    run("drag 116 305 45 120"); // the ring's key on its lock, the pointer straight up
    run("wait 0.4");
    EXPECT_EQ(turns().at("key1_50"), 0);
    run(std::string(DISC) + " 7"); // the pointer to the upper left
    run("wait 0.4");
    run("drag 45 120 45 120");
    run("wait 0.4");
    auto rotation = turns();
    EXPECT_EQ(rotation.at("key1_50"), 90);
    EXPECT_EQ(rotation.at("key2_50"), 0);
    run("tap 298 346"); // the skip button
    run("wait 0.5");
    run("tap 88 308"); // "Skip"
    run("wait 0.5");
    // bows towards the door: the left locks' keys turned clockwise, the right ones' the other way
    const std::map<std::string, float> set{
        {"key1_50", 90}, {"key2_50", 90}, {"key3_50", -90}, {"key4_50", -90}};
    EXPECT_EQ(turns(), set);
}
