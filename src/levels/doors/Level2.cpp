#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>

using namespace qm;

/// A workshop of six elves on two shelf stacks beside the door. Each elf steps between its two places on
/// a tap; the shadows on the wall show where each one belongs.
class Level2 final : public DoorShell {
public:
    Level2() : DoorShell(2) {}

    void initialize() override {
        buildDoorShell({.left = {104, 105}, .opaque = true});
        for (std::size_t i = 0; i < _balls.size(); ++i) {
            _balls[i] = make<Image>(Assets::texture("elf2"));
            _balls[i]->setPosition(PLACES[i].x, PLACES[i].y);
            _balls[i]->setTouchHandler([this, i](const TouchEvent& e) { onBallTouched(e, i); });
            addChild(_balls[i]);
        }
        ALevel::initialize();
    }

private:
    // Each elf's left place; its right place is 49 points further on. Left stack, then right, top down.
    static constexpr Point PLACES[] = {{9, 83}, {9, 146}, {9, 207}, {239, 83}, {239, 146}, {239, 207}};
    static constexpr float STEP = 49;

    void onBallTouched(const TouchEvent& e, std::size_t elf) {
        if (!e.began()) {
            return;
        }
        playSound("itemUsed");
        bool right = _places.flip(elf);
        _balls[elf]->setX(PLACES[elf].x + (right ? STEP : 0));
        if (_places.solved()) {
            openDoorsAfter(200ms);
        }
    }

    void cuickComplete() override {
        for (const auto& elf : _balls) {
            elf->clearTouchHandler();
        }
    }

    std::array<std::shared_ptr<Image>, 6> _balls; // the elves, in the order of PLACES
    TogglePattern _places{{false, false, false, false, false, false},
                          {false, false, true, true, false, true}};
};

QM_REGISTER_DOOR(2, Level2)
