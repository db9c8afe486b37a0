#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Drags.h"

#include <algorithm>
#include <cmath>

using namespace qm;

/// An armoury: two spears stand in rings beside the doorway, the left one turned point up. Each slides
/// only the way its point goes: the left one up and out of its rings, the right one down into the floor.
class Level15 final : public DoorShell {
public:
    Level15() : DoorShell(15) {}

    void initialize() override {
        buildDoorShell({.left = {106, 106}, .rightX = 162});
        _leftSpear = make<Image>(Assets::texture("spear15"));
        float w = _leftSpear->width(), h = _leftSpear->height();
        _leftSpear->setPivot(w / 2, h / 2);
        _leftSpear->setPosition(27 + w / 2, 95 + h / 2);
        _leftSpear->setRotation(180);
        _leftSpear->setTouchHandler([this](const TouchEvent& e) { onLeftSpearTouched(e); });
        addChild(_leftSpear);
        _leftDrag = AxisDrag(AxisDrag::Axis::Y, AxisDrag::OneWay{-1, std::floor(-89 + h / 2)});
        _rightSpear = make<Image>(Assets::texture("spear15"));
        _rightSpear->setPosition(249, 95);
        _rightSpear->setTouchHandler([this](const TouchEvent& e) { onRightSpearTouched(e); });
        addChild(_rightSpear);
        ALevel::initialize();
    }

private:
    static constexpr float RIGHT_END = 330;

    void onLeftSpearTouched(const TouchEvent& e) {
        if (_leftDrag.handle(e, *_leftSpear, *this)) {
            _leftSpear->clearTouchHandler();
            _leftMoved = true;
            if (_rightMoved) {
                openDoorsAfter(200ms);
            }
        }
    }

    void onRightSpearTouched(const TouchEvent& e) {
        if (_rightDrag.handle(e, *_rightSpear, *this)) {
            _rightSpear->clearTouchHandler();
            _rightMoved = true;
            if (_leftMoved) {
                openDoorsAfter(100ms);
            }
        }
    }

    std::shared_ptr<Image> _leftSpear, _rightSpear;
    // Each spear keeps its own grab, so that two fingers on both spears make neither jump.
    AxisDrag _leftDrag{AxisDrag::Axis::Y};
    AxisDrag _rightDrag{AxisDrag::Axis::Y, AxisDrag::OneWay{+1, RIGHT_END}};
    bool _leftMoved = false;
    bool _rightMoved = false;
};

QM_REGISTER_DOOR(15, Level15)
