#include "engine/Engine.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Pacing.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

using namespace qm;

/// A music room with three glass lamps on the wall and a tune on the music stand, written for the lamps:
/// nine beats of one lamp or two sounded together. Presses close together in time make one chord; a
/// wrong chord silently starts the tune again.
class Level66 final : public DoorShell {
public:
    Level66() : DoorShell(66) {}

    void initialize() override {
        buildDoorShell({.left = {105, 106}, .rightX = 162});
        for (std::size_t i = 0; i < LIGHTS.size(); ++i) {
            std::string key = std::to_string(i + 1);
            _lights[i] =
                addHotspot(LIGHTS[i], {48, 53}, [this, key](const TouchEvent& e) { onItemTouched(e, key); });
            _lights[i]->setName(key);
        }
        ALevel::initialize();
    }

    void update(double seconds) override {
        ALevel::update(seconds);
        // Every sixth frame: a chord whose first press is more than 200 ms old is closed.
        if (_index.tick() && !_touching.empty() &&
            Engine::current().timeMs() - _timestamps.front() > CHORD_MS) {
            handleTouchEnd();
        }
    }

private:
    // Lamp 1 high on the left, lamp 2 on the right, lamp 3 low on the left.
    static constexpr std::array<Point, 3> LIGHTS{{{21, 78}, {253, 131}, {20, 178}}};
    static constexpr double CHORD_MS = 200;
    using Chord = std::set<std::string>;

    void onItemTouched(const TouchEvent& e, const std::string& key) {
        if (e.began()) {
            playSound("btnClick");
            if (std::find(_touching.begin(), _touching.end(), key) == _touching.end()) {
                _touching.push_back(key);
                _timestamps.push_back(Engine::current().timeMs());
            }
        } else if (e.ended()) {
            // Lifting a later light of the chord closes it; lifting its first light does not.
            auto at = std::find(_touching.begin(), _touching.end(), key);
            if (at != _touching.end() && at != _touching.begin()) {
                handleTouchEnd();
            }
        }
    }

    void handleTouchEnd() {
        Chord chord(_touching.begin(), _touching.end());
        _touching.clear();
        _timestamps.clear();
        if (_solution.input(chord) == OrderedSteps<Chord>::Result::Done) {
            cuickComplete();
            openDoorsAfter(100ms);
        }
    }

    // The lamps stay as they are; only their input stops.
    void cuickComplete() override {
        for (const auto& light : _lights) {
            light->clearTouchHandler();
        }
        _touching.clear();
        _timestamps.clear();
    }

    std::array<std::shared_ptr<Quad>, 3> _lights;
    OrderedSteps<Chord> _solution{{{"1", "3"}, {"2"}, {"3"}, {"2"}, {"1"}, {"2"}, {"3"}, {"2"}, {"1", "3"}}};
    std::vector<std::string> _touching;
    std::vector<double> _timestamps; // game-clock ms of each press of the open chord
    FrameCounter _index{6};
};

QM_REGISTER_DOOR(66, Level66)
