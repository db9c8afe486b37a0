#include "Assets.h"
#include "levels/ALevel.h"
#include "levels/LevelRegistry.h"

#include <algorithm>
#include <memory>

using namespace qm;

/// A goods lift with no door of its own: through the shaft window only the bottom of the car shows,
/// stopped above this floor. Pulled down the shaft, the car brings the way on into the window.
class Level95 final : public ALevel {
public:
    Level95() : ALevel(95) {}

    void initialize() override {
        _bg = make<Image>(Assets::texture("bg95"));
        addChild(_bg);
        _doorCnt = make<Container>();
        _doorCnt->setClipRect(Rect{106, 106, 113, 153});
        addChild(_doorCnt);
        _door = make<Image>(Assets::texture("door95"));
        _door->setPosition(102, TOP);
        _door->setTouchHandler([this](const TouchEvent& e) { onDourTouched(e); });
        _doorCnt->addChild(_door);
        _arrow = make<Image>(Assets::texture("arrow"));
        _arrow->setPosition(128, -11);
        _arrow->setTouchHandler([this](const TouchEvent& e) { onArrowTouched(e); });
        _doorCnt->addChild(_arrow);
        ALevel::initialize();
    }

    void destroy() override {
        if (_door) {
            _door->clearTouchHandler();
        }
        if (_arrow) {
            _arrow->clearTouchHandler();
        }
        ALevel::destroy();
    }

private:
    static constexpr float TOP = -52, BOTTOM = 98, ARROW_BELOW_TOP = 44;

    void onDourTouched(const TouchEvent& e) {
        float y = e.location(*_doorCnt).y;
        if (e.began()) {
            _draggingYDif = y - _door->y();
        } else if (e.moved()) {
            moveCar(std::clamp(y - _draggingYDif, TOP, BOTTOM));
            // The car down at this floor is the solve.
            if (_door->y() == BOTTOM) {
                openDoors();
            }
        }
    }

    void moveCar(float y) {
        _door->setY(y);
        _arrow->setY(y + ARROW_BELOW_TOP);
    }

    // The way on is open as soon as any of the arrow shows: a tap before the car is all the way down
    // still records the door.
    void onArrowTouched(const TouchEvent& e) {
        if (!e.began()) {
            return;
        }
        openDoors();
        playSound("levelCompleted", 250);
        levelCompleted();
    }

    void cuickComplete() override { moveCar(BOTTOM); }

    std::shared_ptr<Image> _bg, _door, _arrow;
    std::shared_ptr<Container> _doorCnt;
    float _draggingYDif = 0;
};

QM_REGISTER_DOOR(95, Level95)
