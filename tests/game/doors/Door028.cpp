#include "../DoorCases.h"

// Body, head and nose each take four hops to the snowman by the gate; a piece's last hop waits for the
// piece below it to start its own. A tap on the slim fir in front of the body and the head's and the
// nose's last hops tried too early leave it shut, even once the body stands; the head, then the nose,
// finish it.
static const bool added = addDoorCase({
    .door = 28,
    .nearMiss = {"tap 6 300", // the fir, over the body
                 "tap 224 298", "wait 1", "tap 159 238", "wait 1", "tap 99 314", "wait 1", "tap 182 290",
                 "wait 1", // the head's last hop: the body has not started its own
                 "tap 40 262", "wait 1", "tap 232 323", "wait 1", "tap 95 259", "wait 1", "tap 220 268",
                 "wait 1", "tap 74 180", "wait 1", "tap 150 323", "wait 1", "tap 255 258", "wait 1",
                 "tap 255 258", "wait 1", // the nose's last hop: the head has not
                                          // started its own
                 "tap 182 290", "wait 1", "tap 17 327", "wait 1.2"},
    .answer = {"tap 182 290", "tap 255 258", "wait 1.2"},
    .arrowTap = "tap 162 186",
});

#include "../GameFixture.h"
#include "Configurations.h"

#include <cmath>
#include <string>

namespace {

class Door28 : public GameTest {
protected:
    /// The board's rings row by row (body, head, nose), '*' where a snowball shows.
    std::string filled() {
        const nlohmann::json scene = run("scene");
        std::string rows(12, '.');
        for (const auto& o : scene["objects"]) {
            if (o["texture"] == "pip28" && o["alpha"].get<float>() > 0.5f) {
                auto hop = std::lround((o["x"].get<float>() - 34) / 14),
                     row = std::lround((o["y"].get<float>() - 105) / 27);
                rows.at(static_cast<std::size_t>(row * 4 + hop)) = '*';
            }
        }
        return rows;
    }
};

} // namespace

// The board's rings count each piece's hops: a hop fills the next ring of its row, a last hop tried too
// early fills none and leaves the piece where it lay, and a skip fills them all.
TEST_F(Door28, RingsCountTheHops) {
    Configurations::store().set("usersCoins", 600);
    run("door 28");
    EXPECT_EQ(filled(), "............");
    for (const char* tap : {"tap 224 298", "tap 159 238", "tap 99 314", "tap 182 290"}) { // the head, 4 times
        run(tap);
        run("wait 1");
    }
    EXPECT_EQ(filled(), "....***.....");
    bool headBackInPlace = false; // it shivered at the early last tap, and came to rest where it lay
    const nlohmann::json scene = run("scene");
    for (const auto& o : scene["objects"]) {
        headBackInPlace |= o["texture"] == "head28" && o["x"] == 154.0f && o["y"] == 263.0f;
    }
    EXPECT_TRUE(headBackInPlace);
    run("tap 40 262"); // the body's first hop
    run("wait 1");
    EXPECT_EQ(filled(), "*...***.....");
    run("tap 298 346");
    run("wait 0.5");
    run("tap 88 308"); // "Skip"
    run("wait 0.5");
    EXPECT_EQ(filled(), "************");
}

// A last hop refused keeps the piece's handler: tried while the body's own last hop is yet to come, the
// head shivers, and tapped again as soon as the body has started it, it goes.
TEST_F(Door28, ARefusedLastHopLeavesThePieceListening) {
    run("door 28");
    for (const char* tap :
         {"tap 245 298", "tap 159 238", "tap 99 314", "tap 24 263", "tap 232 323", "tap 95 259"}) {
        run(tap); // three hops of the head, then of the body
        run("wait 1");
    }
    run("tap 182 290"); // the head's last hop, too early: it shivers
    run("tap 28 327");  // the body's last hop
    run("tap 182 290"); // the head's, within its shiver
    run("wait 1");
    EXPECT_EQ(filled(), "********....");
}
