#include "../DoorCases.h"
#include "../GameFixture.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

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
