/*
 * Plays each registered door case through text commands twice: once by its near miss, answer and
 * arrow, once by a paid skip. The door files add their cases during static initialisation, and the
 * suite reads them, sorted by door, when its tests are registered. Two further tests use door 1 to
 * check leaving early and buying a hint.
 */
#include "Configurations.h"
#include "DoorCases.h"
#include "GameFixture.h"

#include <algorithm>
#include <vector>

using nlohmann::json;

namespace {

std::vector<DoorCase>& registeredCases() {
    // Built on first use, so a door file's static initialiser can add its case whatever order the
    // files are initialised in.
    static std::vector<DoorCase> cases;
    return cases;
}

} // namespace

// Returns a value so that the call can initialise a namespace-scope variable and so run before
// main.
bool addDoorCase(DoorCase c) {
    registeredCases().push_back(std::move(c));
    return true;
}

// Sorts the shared list in place on each call; a case added later may invalidate references into
// it.
const std::vector<DoorCase>& doorCases() {
    std::sort(registeredCases().begin(), registeredCases().end(),
              [](const DoorCase& a, const DoorCase& b) { return a.door < b.door; });
    return registeredCases();
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in DoorCase's own namespace,
// outside the unnamed one.
void PrintTo(const DoorCase& c, std::ostream* os) {
    *os << "door " << c.door;
}

namespace {

class DoorPlay : public GameTest, public ::testing::WithParamInterface<DoorCase> {};

} // namespace

TEST_P(DoorPlay, ANearMissLeavesItShutTheAnswerOpensItAndTheArrowLeadsOn) {
    const DoorCase& c = GetParam();
    ASSERT_EQ(run("door " + std::to_string(c.door))["door"], c.door);
    for (const auto& miss : c.nearMiss) {
        EXPECT_FALSE(run(miss)["open"]) << miss;
    }
    EXPECT_EQ(run("wait 0.5")["coins"], 0);
    // Keeps the last step's reply; earlier steps of the answer need not open the door.
    json a;
    for (const auto& step : c.answer) {
        a = run(step);
    }
    EXPECT_TRUE(a["open"]);
    EXPECT_EQ(a["coins"], Configurations::COINS_PER_LEVEL);
    EXPECT_EQ(run(c.arrowTap)["screen"], "door") << "the arrow waits for the leaves";
    run("wait 0.5");
    run(c.arrowTap);
    EXPECT_NE(run("wait 1")["door"], c.door) << "the arrow leads on";
    auto list = Configurations::store().get("levelInfos");
    EXPECT_TRUE(Configurations::levelInfo(list, c.door).completed);
    EXPECT_TRUE(Configurations::levelInfo(list, c.door + 1).unlocked);
}

TEST_P(DoorPlay, ASkipOpensItAtOnceForItsPrice) {
    const DoorCase& c = GetParam();
    // 600 less the price of 500 leaves 100, so a reward paid on top would show in the balance.
    Configurations::store().set("usersCoins", 600);
    run("door " + std::to_string(c.door));
    run("tap 298 346"); // the skip button
    json a = run("wait 0.5");
    ASSERT_EQ(a["popup"], "Are you sure you want to skip this level for 500 coins?");
    run("tap 88 308"); // "Skip"
    a = run("wait 0.5");
    EXPECT_TRUE(a["open"]);
    EXPECT_EQ(a["coins"], 100) << "a skip earns nothing";
    run("wait 0.5");
    for (const auto& step : c.afterSkip) {
        run(step);
    }
    run(c.arrowTap);
    EXPECT_NE(run("wait 1")["door"], c.door);
}

// GoogleTest evaluates the generator when it registers the tests, after static initialisation, so
// cases from other files are in by then.
INSTANTIATE_TEST_SUITE_P(Doors, DoorPlay, ::testing::ValuesIn(doorCases()),
                         [](const ::testing::TestParamInfo<DoorCase>& p) {
                             // Test names must be unique within the suite, so a door can have one
                             // case only.
                             return "Door" + std::to_string(p.param.door);
                         });

TEST_F(GameTest, ADoorLeftBeforeItOpensIsNotRecorded) {
    run("door 1");
    run("tap 250 398"); // home button
    EXPECT_EQ(run("wait 1")["screen"], "home");
    auto list = Configurations::store().get("levelInfos");
    EXPECT_FALSE(Configurations::levelInfo(list, 1).completed);
}

TEST_F(GameTest, AHintIsPaidOnceAndShownFreeAfterwards) {
    // Exactly the price: the balance drops to 0, and the second showing could not be paid for.
    Configurations::store().set("usersCoins", 300);
    run("door 1");
    run("tap 248 44"); // the hint button
    ASSERT_EQ(run("wait 0.5")["popup"], "Do you want to get a hint to this level for 300 coins?");
    run("tap 88 308"); // "Get hint"
    json a = run("wait 1");
    EXPECT_EQ(a["coins"], 0);
    EXPECT_EQ(a["popup"], std::string(Configurations::LEVEL_HINTS[0].hint));
    run("tap 160 308"); // "OK"
    run("wait 0.5");
    run("tap 248 44");
    EXPECT_EQ(run("wait 0.5")["popup"], std::string(Configurations::LEVEL_HINTS[0].hint));
}
