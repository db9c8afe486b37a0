#include "../DoorCases.h"
#include "../GameFixture.h"
#include "Configurations.h"
#include "levels/ALevel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using qm::Container;
using qm::DisplayObject;
using qm::Point;
using qm::Touch;
using qm::TouchEvent;

// The letters are dealt as the fixed seed deals them on a first visit: E on the second vial of the left
// cabinet's top shelf and on the third of its third shelf, S and P on the right cabinet, C and A on the
// left. A tap lands on a vial's middle.
namespace {
const char* const B = "tap 134 299"; // on the stand before the door
const char* const E1 = "tap 41 91";
const char* const E2 = "tap 67 189";
const char* const S = "tap 274 238";
const char* const C = "tap 41 238";
const char* const A = "tap 41 140";
const char* const P = "tap 274 140";
} // namespace

// A wrong first letter goes out again. A tap while a letter is still coming up is lost, so the second E
// tapped at once does not count, and tapped after the first it is wrong and puts both out. With E S C A P
// shown, the E already lit cannot end the word.
static const bool added = addDoorCase({
    .door = 100,
    .nearMiss = {B, "wait 0.6", E1, E2, "wait 0.3", E2, "wait 0.6", E2, "wait 0.3", S, "wait 0.3", C,
                 "wait 0.3", A, "wait 0.3", P, "wait 0.3", E2, "wait 0.3"},
    .answer = {E1, "wait 0.7"},
    .arrowTap = "tap 161 185",
});

namespace {
// The vials' letters as they stand, row by row across the room.
std::string dealtLetters(nlohmann::json scene) {
    std::vector<nlohmann::json> vials;
    for (const auto& o : scene["objects"]) {
        if (o["text"].is_string() && o["text"].get<std::string>().size() == 1 &&
            std::isupper(static_cast<unsigned char>(o["text"].get<std::string>()[0]))) {
            vials.push_back(o);
        }
    }
    std::string letters;
    for (const auto& v : vials) {
        letters += v["text"].get<std::string>();
    }
    return letters;
}
} // namespace

TEST_F(GameTest, Door100DealsEveryLetterOnceAndEOnTwoVialsAnewAtEachVisit) {
    std::vector<std::string> deals;
    for (int visit = 0; visit < 2; ++visit) {
        run("door 100");
        std::string letters = dealtLetters(run("scene"));
        deals.push_back(letters);
        std::sort(letters.begin(), letters.end());
        EXPECT_EQ(letters, "ABCDEEFGHIJKLMNOPQRSTUVWXYZ");
        run("tap 250 398"); // home
        run("wait 1");
    }
    EXPECT_NE(deals[0], deals[1]);
}

// The last door's arrow leads to the closing prompt, and its answer to the home screen.
TEST_F(GameTest, Door100ArrowEndsTheGameWithTheClosingPrompt) {
    run("door 100");
    for (const char* letter : {E1, S, C, A, P, E2}) {
        run(letter);
        run("wait 0.3");
    }
    run("wait 1");
    run("tap 161 185");
    nlohmann::json prompt = run("wait 1");
    EXPECT_EQ(prompt["screen"], "empty");
    EXPECT_EQ(prompt["popup"],
              "If you liked the game so far, give us a good rating! We have updates with more "
              "levels coming soon.");
    run("tap 231 333"); // "Later"
    EXPECT_EQ(run("wait 1")["screen"], "home");
}

namespace {
// The six blanks under the curtain's pictures, left to right, '.' where a blank shows nothing.
std::string blanks(const nlohmann::json& scene) {
    std::string word(6, '.');
    for (const auto& o : scene["objects"]) {
        if (o["text"].is_string() && o["y"] == 222.0f && o["alpha"].get<float>() > 0.5f &&
            o["text"].get<std::string>().size() == 1) {
            word.at(static_cast<std::size_t>(std::lround((o["x"].get<float>() - 91) / 24))) =
                o["text"].get<std::string>()[0];
        }
    }
    return word;
}

float vialAlpha(const nlohmann::json& scene, float x, float y) {
    for (const auto& o : scene["objects"]) {
        if (o["texture"] == "vial100" && o["x"] == x && o["y"] == y) {
            return o["alpha"];
        }
    }
    return -1;
}
} // namespace

// Each right letter fills the next blank under the pictures; a wrong one empties them with the vials.
TEST_F(GameTest, Door100BlanksTakeTheLettersFoundAndEmptyOnAWrongOne) {
    run("door 100");
    EXPECT_EQ(blanks(run("scene")), "......");
    for (const char* letter : {E1, S, C}) {
        run(letter);
        run("wait 0.3");
    }
    EXPECT_EQ(blanks(run("scene")), "ESC...");
    run(E2);
    run("wait 0.6");
    EXPECT_EQ(blanks(run("scene")), "......");
    for (const char* letter : {E2, S, C, A, P, E1}) {
        run(letter);
        run("wait 0.3");
    }
    EXPECT_EQ(blanks(run("scene")), "ESCAPE");
}

// A skip while a vial is still coming up, or a wrong one still going out, stops it where it stands.
// The popup is up by then, so the vial is touched straight through its handler, as a finger already
// on the way would.
TEST_F(GameTest, Door100ASkipStopsAVialHalfwayUpOrOut) {
    struct Case {
        bool e;           // an E, which stays as the first letter, or another, which goes out again
        const char* wait; // from the touch until the skip is pressed
    };
    for (const Case& c : {Case{true, "wait 0"}, Case{false, "wait 0.3"}}) {
        start(); // a new game each time
        Configurations::store().set("usersCoins", 600);
        run("door 100");
        Point corner{};
        const nlohmann::json scene = run("scene");
        for (const auto& o : scene["objects"]) {
            if (o["text"].is_string() && o["text"].get<std::string>().size() == 1 &&
                std::isupper(static_cast<unsigned char>(o["text"].get<std::string>()[0])) &&
                (o["text"] == "E") == c.e) {
                corner = {o["x"].get<float>(), o["y"].get<float>() - 15};
            }
        }
        run("tap 298 346"); // the skip button
        run("wait 0.5");
        auto* level = dynamic_cast<ALevel*>(driver->engine().state());
        ASSERT_NE(level, nullptr);
        DisplayObject* vial = nullptr;
        std::function<void(const Container&)> find = [&](const Container& in) {
            for (const auto& child : in.children()) {
                if (child->x() == corner.x && child->y() == corner.y && child->hasTouchHandler()) {
                    vial = child.get();
                } else if (const auto* inner = dynamic_cast<const Container*>(child.get())) {
                    find(*inner);
                }
            }
        };
        find(*level);
        ASSERT_NE(vial, nullptr);
        Touch finger;
        vial->touchHandler()(TouchEvent{finger, vial, vial});
        run(c.wait);
        run("tap 88 308"); // "Skip"
        float stopped = vialAlpha(run("scene"), corner.x, corner.y);
        EXPECT_GT(stopped, 0.05f);
        EXPECT_LT(stopped, 0.95f);
        run("wait 1");
        EXPECT_EQ(vialAlpha(run("scene"), corner.x, corner.y), stopped);
    }
}
