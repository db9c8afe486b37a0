#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>

using namespace qm;

/// A ship's chart room with four one-hand clocks beside the hatch. Each tap moves a hand one step on,
/// but each clock has its own number of steps to the turn; the chart on the table shows, for a face of
/// each count, where its hand must stand.
class Level48 final : public DoorShell {
public:
    Level48() : DoorShell(48) {}

    void initialize() override {
        buildDoorShell({.left = {105, 106}, .rightX = 162});
        for (std::size_t i = 0; i < CLOCKS.size(); ++i) {
            auto hand = make<Image>(Assets::texture("hourHand48"));
            hand->setPivot(hand->width() / 2, hand->height());
            hand->setPosition(CLOCKS[i].hand.x, CLOCKS[i].hand.y);
            addChild(hand);
            _hands[i] = hand;
        }
        for (std::size_t i = 0; i < CLOCKS.size(); ++i) {
            _clocks[i] = addHotspot(CLOCKS[i].area, {33, 32}, [this, i](const TouchEvent& e) {
                if (e.began()) {
                    onClockTouched(i);
                }
            });
        }
        ALevel::initialize();
    }

private:
    struct Clock {
        Point hand; // the hand's pivot, the face's centre
        Point area;
        int steps{}; // to the full turn
    };
    static constexpr std::array<Clock, 4> CLOCKS{{
        {{46, 125}, {29, 109}, 7},
        {{275.5f, 125}, {259, 109}, 9},
        {{46, 221}, {29, 205}, 10},
        {{275.5f, 221}, {259, 205}, 8},
    }};

    void onClockTouched(std::size_t i) {
        playSound("itemUsed");
        int step = _steps.step(i);
        _hands[i]->setRotation(static_cast<float>(StepDial::angle(step, 360.0 / CLOCKS[i].steps)));
        if (_steps.solved()) {
            cuickComplete();
            openDoorsAfter(100ms, false);
        }
    }

    // The hands stay where they stand.
    void cuickComplete() override {
        for (const auto& clock : _clocks) {
            clock->clearTouchHandler();
        }
    }

    std::array<std::shared_ptr<Image>, 4> _hands;
    std::array<std::shared_ptr<Quad>, 4> _clocks;
    TapCycle _steps{{7, 9, 10, 8}, {0, 0, 0, 0}, {2, 4, 6, 3}};
};

QM_REGISTER_DOOR(48, Level48)
