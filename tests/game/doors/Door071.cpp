#include "../DoorCases.h"
#include "../GameFixture.h"

#include <cmath>
#include <string>

// The boss in the wall under the painting, the globe, the ball where it lies and the first slot.
namespace {
const char* const BOSS = "tap 49 202";
const char* const GLOBE = "tap 161 140";
const char* const BALL = "tap 270 300";
const char* const SLOT = "tap 41 398";
} // namespace

// The boss pressed upright and at exactly -0.95; the globe tapped before the ball is taken and with it
// taken but not selected, then broken. The answer needs no broken globe, only the phone past -0.95.
static const bool added = addDoorCase({
    .door = 71,
    .nearMiss = {BOSS, GLOBE, BALL, "wait 1", GLOBE, SLOT, GLOBE, "tilt 0 -0.95 0", "wait 0.1", BOSS,
                 "tilt 0 0 1", "wait 0.1", BOSS},
    .answer = {"tilt 0 -0.96 0", "wait 0.1", BOSS, "wait 0.5"},
    .arrowTap = "tap 161 186",
});

namespace {

class Door71 : public GameTest {
protected:
    // The two stars' rotations, in scene order.
    std::pair<double, double> stars() {
        std::vector<double> r;
        nlohmann::json scene = run("scene");
        for (const auto& o : scene["objects"]) {
            if (o["texture"] == "star71") {
                r.push_back(o.value("rotation", 0.0));
            }
        }
        EXPECT_EQ(r.size(), 2u);
        return r.size() == 2 ? std::pair{r[0], r[1]} : std::pair{0.0, 0.0};
    }
};

} // namespace

TEST_F(Door71, TheFreedStarsTurnApartSlowerAsThePhoneTurnsOverAndStandUpsideDown) {
    run("door 71");
    run("tilt 0 1 0");
    run("wait 0.5");
    EXPECT_EQ(stars(), (std::pair{0.0, 0.0})) << "still under the globe";
    for (const char* step : {BALL, "wait 1", SLOT, GLOBE}) {
        run(step);
    }
    auto [a0, b0] = stars();
    run("wait 0.5");
    auto [a1, b1] = stars();
    EXPECT_NE(a1, a0);
    EXPECT_NEAR(std::remainder(a1 + b1, 360.0), 0, 1e-3) << "they turn apart";
    run("tilt 0 -1 0");
    run("wait 0.1");
    auto [a2, b2] = stars();
    run("wait 0.5");
    auto [a3, b3] = stars();
    EXPECT_EQ(a3, a2) << "upside down they stand";
    EXPECT_EQ(b3, b2);
    EXPECT_EQ(run(BOSS)["sounds"].size(), 1u);
    run("wait 0.1");
    EXPECT_EQ(stars(), (std::pair{a3, b3})) << "solved, they stop where they are";
}
