#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"

using namespace qm;

/// A lift hall: the call button beside the doors brings the lift, and the leaves point at it.
class Level1 final : public DoorShell {
public:
    Level1() : DoorShell(1) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}, .arrowAt = Point{132, 157}});
        _liftBtn = addHotspot({45, 152}, {30, 35}, [this](const TouchEvent& e) { onLiftBtnTouched(e); });
        ALevel::initialize();
    }

private:
    void onLiftBtnTouched(const TouchEvent& e) {
        if (e.began()) {
            openDoors();
        }
    }

    void playOpening() override {
        _liftBtn->clearTouchHandler();
        playSound("btnClick");
        playSound("levelCompleted", 200);
        slideDoorsOpen(false);
    }

    std::shared_ptr<Quad> _liftBtn;
};

QM_REGISTER_DOOR(1, Level1)
