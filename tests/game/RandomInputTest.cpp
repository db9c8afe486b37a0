#include "Configurations.h"
#include "GameFixture.h"
#include "levels/LevelRegistry.h"

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

// Seeded random input on every door: up to three fingers, the sensor, the hint, the skip, the message
// box's buttons, home and back, at any moment. The sanitizer build turns a use after free or a leak into
// a failure; the test itself checks that nothing keeps a door alive once it is left. QM_RANDOM_INPUTS
// sets how many inputs a door gets (a short spell by default); for a long spell, QM_RANDOM_DRAW_EVERY=N
// draws the screen after every N-th input only.

namespace {

int setting(const char* name, int fallback) {
    const char* set = std::getenv(name);
    return set ? std::max(1, std::atoi(set)) : fallback;
}

class RandomCommands {
public:
    explicit RandomCommands(unsigned seed) : _rng(seed) {}

    std::string next() {
        int roll = pick(0, 99);
        if (roll < 35) {
            return "tap " + point();
        }
        if (roll < 60) {
            return finger();
        }
        if (roll < 66) {
            return "drag " + point() + " " + point();
        }
        if (roll < 71) {
            const char* leans[] = {"0 1 0", "0 -1 0",    "1 0 0",       "-1 0 0",
                                   "0 0 1", "0.7 0.7 0", "-0.5 0.5 0.7"};
            return std::string("tilt ") + leans[pick(0, 6)];
        }
        if (roll < 74) {
            return "shake " + std::to_string(pick(1, 4));
        }
        if (roll < 82) {
            return "wait " + std::to_string(pick(0, 12) / 10.0);
        }
        if (roll < 86) {
            return "tap 248 44"; // hint
        }
        if (roll < 90) {
            return "tap 298 346"; // skip
        }
        if (roll < 97) {
            const char* buttons[] = {"tap 88 333", "tap 231 333", "tap 160 333", "tap 88 308", "tap 231 308"};
            return buttons[pick(0, 4)];
        }
        return roll < 99 ? "back" : "tap 250 398"; // home
    }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(_rng); }

    std::string point() { return std::to_string(pick(0, 319)) + " " + std::to_string(pick(0, 479)); }

    std::string finger() {
        int f = pick(0, 2);
        if (!_down[f]) {
            _down[f] = true;
            return "down " + std::to_string(f) + " " + point();
        }
        if (pick(0, 2) > 0) {
            return "move " + std::to_string(f) + " " + point();
        }
        _down[f] = false;
        return "up " + std::to_string(f);
    }

    std::mt19937 _rng;
    bool _down[3] = {false, false, false};
};

std::vector<int> builtDoors() {
    std::vector<int> doors;
    for (int n = 1; n <= 100; ++n) {
        if (LevelRegistry::has(n)) {
            doors.push_back(n);
        }
    }
    return doors;
}

class RandomInput : public GameTest, public ::testing::WithParamInterface<int> {};

} // namespace

TEST_P(RandomInput, NoInputCrashesADoorOrKeepsItAliveOnceLeft) {
    const int door = GetParam();
    Configurations::addUserCoins(1'000'000); // so that hints and skips are bought, not only offered
    RandomCommands commands(static_cast<unsigned>(door) * 7919u);
    driver->drawEvery(setting("QM_RANDOM_DRAW_EVERY", 1));
    run("door " + std::to_string(door));
    std::weak_ptr<qm::State> visit = driver->engine().statePtr();
    for (int i = 0, n = setting("QM_RANDOM_INPUTS", 80); i < n; ++i) {
        std::string command = commands.next();
        run(command);
        if (driver->engine().statePtr() == visit.lock()) {
            continue;
        }
        // The door was left (home, back, or on through its arrow): once its fade is over, nothing of it
        // may be left running.
        run("wait 1");
        ASSERT_TRUE(visit.expired()) << "door " << door << " lives on after " << command;
        run("door " + std::to_string(door));
        visit = driver->engine().statePtr();
    }
}

INSTANTIATE_TEST_SUITE_P(Doors, RandomInput, ::testing::ValuesIn(builtDoors()),
                         [](const auto& row) { return "Door" + std::to_string(row.param); });
