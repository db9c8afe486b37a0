#include "../DoorCases.h"

// The lit fir shows marks left of dial 1, below right of dial 2 and right of dial 3; the right column
// mirrors them. The left column set as shown with the right one copied unmirrored, and then all set but
// the last dial one step short, leave the door shut; its last step opens it. The arrow is tapped where
// the fir stands in front of it.
static const bool added = addDoorCase({
    .door = 37,
    .nearMiss = {"tap 130 250", "tap 47 99 6", "tap 47 159 3", "tap 47 225 2", "tap 281 99 6",
                 "tap 281 159 3", "tap 281 225 2", "tap 130 250", "wait 0.5", "tap 281 99 4", "tap 281 159 2",
                 "tap 281 225 3"},
    .answer = {"tap 281 225", "wait 0.5"},
    .arrowTap = "tap 150 195",
});

#include "../GameFixture.h"

#include <cmath>
#include <string>
#include <vector>

// What the lit fir shows is the answer: each mark's arrow, turned the way it points, set on its left dial
// and mirrored on the right one, opens the gate.
TEST_F(GameTest, Door37MarksPointWhereTheLeftDialsMust) {
    run("door 37");
    run("tap 130 250");
    std::vector<double> marks;
    const nlohmann::json scene = run("scene");
    for (const auto& o : scene["objects"]) {
        if (o["texture"] == "dot37") {
            EXPECT_EQ(o["alpha"], 1.0);
            marks.push_back(o["rotation"].get<double>());
        }
    }
    ASSERT_EQ(marks.size(), 3u);
    const char* left[] = {"47 99", "47 159", "47 225"};
    const char* right[] = {"281 99", "281 159", "281 225"};
    auto taps = [](double degrees) { return (static_cast<int>(std::lround(degrees / 45)) % 8 + 8) % 8; };
    for (std::size_t i = 0; i < 3; ++i) {
        run("tap " + std::string(left[i]) + " " + std::to_string(taps(marks[i])));
        run("tap " + std::string(right[i]) + " " + std::to_string(taps(-marks[i])));
    }
    run("wait 0.8");
    EXPECT_TRUE(run("wait 0.1")["open"]);
}
