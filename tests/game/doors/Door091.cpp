#include "../DoorCases.h"

// The tablets' digits at their centres, left to right; the ornaments turn 4, 2, 3 and 6 times. The
// near miss takes the last digit past 6 and on round to 5, then sets the others: all right but one.
static const bool added = addDoorCase({
    .door = 91,
    .nearMiss = {"tap 270 330 15", "tap 49 330 14", "tap 130 330 2", "tap 205 330 3"},
    .answer = {"tap 270 330", "wait 0.3"},
    .arrowTap = "tap 173 175",
});

#include "../GameFixture.h"

#include <cmath>

// The ornaments turn evenly, a full turn a second: a quarter of a second is a quarter turn, early in a
// swing as well as later.
TEST_F(GameTest, Door91OrnamentsSpinEvenly) {
    run("door 91");
    auto first = [this] {
        const nlohmann::json scene = run("scene");
        for (const auto& o : scene["objects"]) {
            if (o["texture"] == "item1_91") {
                return o["rotation"].get<double>();
            }
        }
        return std::nan("");
    };
    double last = first();
    for (int i = 0; i < 4; ++i) {
        run("wait 0.25");
        double now = first();
        EXPECT_NEAR(std::fmod(now - last + 720.0, 360.0), 90, 7) << "quarter " << i;
        last = now;
    }
}
