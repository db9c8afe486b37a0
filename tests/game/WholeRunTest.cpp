#include "Configurations.h"
#include "DoorCases.h"
#include "GameFixture.h"
#include "levels/ALevel.h"

#include <string>

using nlohmann::json;

namespace {

class WholeRun : public GameTest {
protected:
    /// Steps the game until the door stands and its fade has passed, as the `door` command does
    /// for a door picked from nowhere, so that its timers run as in its own row.
    json arrive(int door) {
        auto standing = [&] {
            auto* level = dynamic_cast<ALevel*>(driver->engine().state());
            return level && level->levelNr() == door;
        };
        for (int guard = 0; guard < 60 * 30 && !standing(); ++guard) {
            driver->frames(1);
        }
        driver->frames(22);
        return run("wait 0");
    }
};

} // namespace

// One player and one store, from the home screen through all one hundred doors in order, each opened
// by its row's near miss and answer and left by its exit arrow, past the prompts and back home with every
// door's coins. Each door starts as in its own row: the random deal is replayed from the seed of a fresh game
// and the tilt readings stop, just before the arrow that leads into it.
TEST_F(WholeRun, EveryDoorInTurnFromAnEmptyStoreBackToTheHomeScreen) {
    const auto& cases = doorCases();
    ASSERT_EQ(cases.size(), 100u);
    ASSERT_EQ(run("wait 1")["screen"], "home");
    run("tap 160 228"); // play: the list of doors
    ASSERT_EQ(run("wait 1")["screen"], "select");
    driver->engine().reseed(Driver::Options{}.seed);
    run("tap 58 100"); // door 1, the only one open
    json a = arrive(1);
    for (const DoorCase& c : cases) {
        ASSERT_EQ(a["door"], c.door) << "the arrow of door " << c.door - 1 << " leads to door " << c.door
                                     << ": " << a.dump();
        for (const auto& step : c.nearMiss) {
            run(step);
        }
        run("wait 0.5"); // as the row waits between its near miss and its answer
        for (const auto& step : c.answer) {
            a = run(step);
        }
        ASSERT_TRUE(a["open"]) << "door " << c.door;
        EXPECT_EQ(a["coins"], c.door * Configurations::COINS_PER_LEVEL);
        run("wait 0.5");
        driver->engine().reseed(Driver::Options{}.seed);
        driver->clearTilt();
        run(c.arrowTap);
        if (c.door % 10 == 0 && c.door < 100) { // every tenth door opened asks for a rating
            ASSERT_EQ(run("wait 1")["popup"], "Rate our game if you like it so far. Thanks!");
            driver->engine().reseed(Driver::Options{}.seed);
            run("tap 231 333"); // "Later"
        }
        a = c.door < 100 ? arrive(c.door + 1) : run("wait 1");
    }
    EXPECT_EQ(a["popup"], "If you liked the game so far, give us a good rating! We have updates "
                          "with more levels coming soon.");
    run("tap 231 333");
    a = run("wait 1");
    EXPECT_EQ(a["screen"], "home");
    EXPECT_EQ(a["coins"], 10000);
}
