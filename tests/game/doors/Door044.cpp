#include "../DoorCases.h"

// The hats' and hearts' centres, and the order the tags give: heart 4 three quarter turns, heart 2
// one, heart 3 two, hat 3 one, hat 4 two, heart 1 three, hat 1 two, hat 2 three. Each item is left a
// moment to finish its turn before the next is started.
namespace {
const char* const HAT[] = {"tap 39 92", "tap 39 138", "tap 39 185", "tap 39 236"};
const char* const HEART[] = {"tap 278 99", "tap 278 145", "tap 278 190", "tap 278 236"};
const char* const REST = "wait 0.4";
} // namespace

static const bool added = addDoorCase({
    .door = 44,
    .nearMiss = {HEART[1], REST,                        // not the first in the order
                 "tap 278 236 3", HEART[1], REST,       // started before heart 4 has finished its turn
                 "tap 278 236 4", REST, HEART[1], REST, // heart 4 turned past its target, back upright
                 // all in order, but hat 2 left one quarter short
                 "tap 278 236 3", REST, HEART[1], REST, "tap 278 190 2", REST, HAT[2], REST, "tap 39 236 2",
                 REST, "tap 278 99 3", REST, "tap 39 92 2", REST, "tap 39 138 2", REST, HEART[3],
                 REST}, // heart 4 again, long left behind: all upright
    .answer = {"tap 278 236 3", REST, HEART[1], REST, "tap 278 190 2", REST, HAT[2], REST, "tap 39 236 2",
               REST, "tap 278 99 3", REST, "tap 39 92 2", REST, "tap 39 138 3", "wait 0.3"},
    .arrowTap = "tap 161 175",
});

#include "../GameFixture.h"

#include <cmath>

// Taps a frame apart, much quicker than the quarter turns, pile up, and the heart still turns only clockwise:
// four quick taps carry it once round, and never back.
TEST_F(GameTest, Door44TurnsOnlyClockwiseUnderQuickTaps) {
    run("door 44");
    auto heart4 = [this] {
        nlohmann::json scene = run("scene");
        int seen = 0;
        for (const auto& o : scene["objects"]) {
            if (o["texture"] == "heart44" && ++seen == 4) {
                return o["rotation"].get<double>();
            }
        }
        return std::nan("");
    };
    double last = heart4(), turned = 0;
    for (int i = 0; i < 4; ++i) {
        run("down 1 278 236");
        run("up 1");
        double now = heart4();
        double step = std::fmod(now - last + 540.0, 360.0) - 180.0; // the short way, signed
        EXPECT_GE(step, 0) << "tap " << i;
        turned += step;
        last = now;
    }
    for (int i = 0; i < 12; ++i) {
        run("wait 0.05");
        double now = heart4();
        double step = std::fmod(now - last + 540.0, 360.0) - 180.0;
        EXPECT_GE(step, 0) << "frame " << i;
        turned += step;
        last = now;
    }
    EXPECT_NEAR(turned, 360, 0.01);
    EXPECT_EQ(last, 0);
}
