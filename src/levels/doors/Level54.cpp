#include "Assets.h"
#include "engine/Engine.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <algorithm>
#include <array>
#include <string>

using namespace qm;

/// An observatory globe seen from over the pole, made of four rings turned out of true. Each button on
/// the console turns the ring its target marks a quarter of an hour clockwise, and after every press the
/// buttons change places. When land, the gold sea route and the red meridian run whole up to the
/// pointer, as on the chart beside the door, the globe fades and the door opens.
class Level54 final : public DoorShell {
public:
    Level54() : DoorShell(54) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        for (std::size_t i = 0; i < _rings.size(); ++i) {
            _rings[i] = addTurning("p" + std::to_string(i + 1) + "_54", RINGS[i]);
            _rings[i]->setRotation(static_cast<float>(_rotations[i]));
        }
        shufflePositions();
        for (std::size_t i = 0; i < _btns.size(); ++i) {
            auto btn = make<Image>(Assets::texture("btn" + std::to_string(i + 1) + "_54"));
            btn->setPosition(_btnPositions[i], BUTTONS_Y);
            btn->setTouchHandler(onTouchBegan([this, i] { onBtnTouched(i); }));
            addChild(btn);
            _btns[i] = btn;
        }
        ALevel::initialize();
    }

private:
    // Each ring's top-left corner unturned; all four share one centre.
    static constexpr std::array<Point, 4> RINGS{{{78, 94}, {88.5f, 104.5f}, {108, 124}, {132, 148}}};
    static constexpr float BUTTONS_Y = 286;
    static constexpr int STEP = 15, LIMIT = 200;

    void onBtnTouched(std::size_t i) {
        playSound("btnClick");
        int& angle = _rotations[i];
        angle += STEP;
        if (angle >= LIMIT) {
            angle -= 360;
        }
        // On from wherever a turn still under way has brought it, so a quick second press turns forward.
        const auto& ring = _rings[i];
        float target = StepDial::forwardFrom(ring->rotation(), static_cast<float>(angle));
        scope().tween(ring, 0.3).to(Prop::Rotation, target).ease(Ease::Linear);
        shufflePositions();
        for (std::size_t k = 0; k < _btns.size(); ++k) {
            _btns[k]->setX(_btnPositions[k]);
        }
        if (std::all_of(_rotations.begin(), _rotations.end(), [](int a) { return a == 0; })) {
            for (const auto& btn : _btns) {
                btn->clearTouchHandler();
            }
            for (const auto& r : _rings) {
                scope().tween(r, 0.3).fadeTo(0).ease(Ease::Linear);
            }
            openDoorsAfter(200ms, false);
        }
    }

    // Ten times: the last place is taken out and put back at a random index.
    void shufflePositions() {
        for (int n = 0; n < 10; ++n) {
            auto at = Engine::current().randomInt(0, 3);
            std::rotate(_btnPositions.begin() + at, _btnPositions.end() - 1, _btnPositions.end());
        }
    }

    // The buttons stay where they stand, deaf; the globe is gone at once.
    void cuickComplete() override {
        for (const auto& btn : _btns) {
            btn->clearTouchHandler();
        }
        for (const auto& ring : _rings) {
            scope().killTweensOf(ring);
            ring->setVisible(false);
        }
    }

    std::array<std::shared_ptr<Image>, 4> _rings;
    std::array<std::shared_ptr<Image>, 4> _btns;
    std::array<int, 4> _rotations{60, 150, 90, 105};
    std::array<float, 4> _btnPositions{39, 105, 171, 237};
};

QM_REGISTER_DOOR(54, Level54)
