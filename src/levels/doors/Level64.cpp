#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <memory>

using namespace qm;

/// An aquarium whose door is a tank. A school of fish snakes through it from the chest at the top to the
/// cave at the bottom, each fish swimming left or right; the two fish buttons on the walls face left and
/// right. A press for each fish in turn, on the button facing its way, opens the door: only the last 24
/// presses count.
class Level64 final : public DoorShell {
public:
    Level64() : DoorShell(64) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        _btn1 = addHotspot({16, 162}, {48, 48}, [this](const TouchEvent& e) { onBtnTouched(e, LEFT); });
        _btn2 = addHotspot({250, 162}, {48, 48}, [this](const TouchEvent& e) { onBtnTouched(e, RIGHT); });
        ALevel::initialize();
    }

private:
    static constexpr int LEFT = 1, RIGHT = 2;

    void onBtnTouched(const TouchEvent& e, int button) {
        if (!e.began()) {
            return;
        }
        pressCodeKey(_clicks, button);
    }

    void cuickComplete() override {
        _btn1->clearTouchHandler();
        _btn2->clearTouchHandler();
    }

    std::shared_ptr<Quad> _btn1, _btn2;
    // Six right, five left, five right, two left, one right, five left.
    TapSequenceWindow<int> _clicks{{RIGHT, RIGHT, RIGHT, RIGHT, RIGHT, RIGHT, LEFT,  LEFT,
                                    LEFT,  LEFT,  LEFT,  RIGHT, RIGHT, RIGHT, RIGHT, RIGHT,
                                    LEFT,  LEFT,  RIGHT, LEFT,  LEFT,  LEFT,  LEFT,  LEFT}};
};

QM_REGISTER_DOOR(64, Level64)
