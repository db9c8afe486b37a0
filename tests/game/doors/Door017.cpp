#include "../DoorCases.h"

// Red ducks (star) onto the left shelves from the largest down, green ducks (wave) onto the right ones
// from the smallest down. Two reds swapped, a red taken back to the floor and a red let go between two
// shelves leave it shut; that red set on its own shelf opens it.
static const bool added = addDoorCase({
    .door = 17,
    .nearMiss = {"drag 174 324 38 144", "drag 100 286 38 95", "drag 215 312 38 190", "drag 107 330 38 236",
                 "drag 136 316 276 95", "drag 168 296 276 144", "drag 44 322 276 190", "drag 98 306 276 236",
                 "drag 38 144 160 300", "drag 38 95 38 144", "drag 160 300 38 117"},
    .answer = {"drag 38 117 38 95"},
    .arrowTap = "tap 161 186",
});

#include "../GameFixture.h"

#include <cmath>
#include <string>

// Two fingers carry two ducks: each duck keeps the point where its own finger took it, and neither jumps
// when the other finger moves.
TEST_F(GameTest, Door17TwoFingersCarryTwoDucksEachByItsOwnGrab) {
    run("door 17");
    run("wait 0.5");
    // The largest duck of a colour is the one of scale 1, and the only one so large once enlarged.
    auto largest = [this](const std::string& texture) {
        nlohmann::json best;
        const nlohmann::json scene = run("scene");
        for (const auto& o : scene["objects"]) {
            if (o["texture"] == texture && (best.is_null() || o["w"] > best["w"])) {
                best = o;
            }
        }
        return best;
    };
    auto centre = [](const nlohmann::json& o) {
        return std::pair{o["x"].get<double>() + o["w"].get<double>() / 2,
                         o["y"].get<double>() + o["h"].get<double>() / 2};
    };
    run("down 0 186 335"); // the large red duck, near its lower right corner
    run("down 1 80 315");  // the large green duck, near its left edge
    run("wait 0.3");
    auto red = largest("red17"), green = largest("green17");
    auto [rx, ry] = centre(red);
    auto [gx, gy] = centre(green);
    const double slack = red["w"].get<double>() / 8; // a few points; the grabs lie 34 points apart

    run("move 0 188 335");
    auto [rx1, ry1] = centre(largest("red17"));
    EXPECT_LT(std::abs(rx1 - rx), slack) << "the red duck stays under its own finger";
    EXPECT_LT(std::abs(ry1 - ry), slack);
    run("move 1 82 315");
    auto [gx1, gy1] = centre(largest("green17"));
    EXPECT_LT(std::abs(gx1 - gx), slack) << "the green duck stays under its own finger";
    EXPECT_LT(std::abs(gy1 - gy), slack);
    run("up 0");
    run("up 1");
}

// A held duck, enlarged, sits a tenth of its own size up and left of where the grab puts it: the large
// green duck taken by its centre and let go with the finger just below the lowest right shelf's window
// still lands on that shelf.
TEST_F(GameTest, Door17AHeldDuckSitsUpAndLeftOfTheFinger) {
    run("door 17");
    run("wait 0.5");
    auto greenCentre = [this] {
        nlohmann::json best;
        const nlohmann::json scene = run("scene");
        for (const auto& o : scene["objects"]) {
            if (o["texture"] == "green17" && (best.is_null() || o["w"] > best["w"])) {
                best = o;
            }
        }
        return std::pair{best["x"].get<double>() + best["w"].get<double>() / 2,
                         best["y"].get<double>() + best["h"].get<double>() / 2};
    };
    auto [x, y] = greenCentre();
    run("drag " + std::to_string(std::lround(x)) + " " + std::to_string(std::lround(y)) + " 250 258");
    run("wait 0.5");
    auto [sx, sy] = greenCentre();
    EXPECT_NEAR(sx, 276, 1) << "snapped to the lowest right shelf";
    EXPECT_NEAR(sy, 236, 1);
}
