#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Drags.h"
#include "levels/mechanisms/Pacing.h"

#include <array>

using namespace qm;

/// A reading room with four framed pictures that slide along their picture rails. The brass plate on
/// the door maps the wall: behind the lower left picture lies a button, and held down long enough it
/// makes the leaves fade away, ticking as they go; let go, they come back.
class Level7 final : public DoorShell {
public:
    Level7() : DoorShell(7) {}

    void initialize() override {
        buildDoorShell({.left = {104, 105}});
        _btn = addHotspot({31, 185}, {35, 35}, [this](const TouchEvent& e) { onBtnTouched(e); });
        for (std::size_t i = 0; i < COVERS.size(); ++i) {
            auto cover = make<Image>(Assets::texture("item7"));
            cover->setPosition(COVERS[i].x, COVERS[i].y);
            cover->setTouchHandler([this, i](const TouchEvent& e) { onItemTouched(e, i); });
            addChild(cover);
            _items[i] = cover;
        }
        ALevel::initialize();
    }

    void update(double seconds) override {
        ALevel::update(seconds);
        if (_finished) {
            return;
        }
        float alpha = _fade.step(_btnIsDown);
        _leftDoor->setAlpha(alpha);
        _rightDoor->setAlpha(alpha);
        if (alpha <= 0) {
            _vibrate.stop();
            _leftDoor->setVisible(false);
            _rightDoor->setVisible(false);
            armArrow();
            openDoors();
        }
    }

private:
    static constexpr std::array<Point, 4> COVERS{{{23, 92}, {23, 175}, {252, 92}, {252, 175}}};

    void onItemTouched(const TouchEvent& e, std::size_t which) {
        const auto& cover = _items[which];
        if (e.began()) {
            setChildIndex(cover, numChildren() - 2); // carried just under the fade cover
        }
        _drags[which].handle(e, *cover, *this);
    }

    void onBtnTouched(const TouchEvent& e) {
        if (e.began()) {
            _btnIsDown = true;
            _vibrate.startNow(); // a second finger restarts the ticking: still one loop
        } else if (e.ended()) {
            _btnIsDown = false;
            _vibrate.stop();
        }
    }

    /// The skip's opening: the leaves slide out at whatever opacity they have.
    void cuickComplete() override {
        if (!_leftDoor->visible()) {
            return; // faded open already
        }
        scope().tween(_leftDoor, 0.4).to(Prop::X, -_leftDoor->width()).ease(Ease::Linear);
        scope().tween(_rightDoor, 0.4).to(Prop::X, _rightDoor->width()).ease(Ease::Linear).onComplete([this] {
            armArrow();
        });
    }

    void playOpening() override {
        // Opening ends the holding game, and the ticking with it, also for a skip while the button is held.
        _finished = true;
        _btnIsDown = false;
        _vibrate.stop();
        _btn->clearTouchHandler();
        playSound("levelCompleted", 250);
        scope().tween(_arrow, 0.8).to(Prop::Y, 145).ease(Ease::QuadInOut).repeat(-1, true);
    }

    std::shared_ptr<Quad> _btn;
    std::array<std::shared_ptr<Image>, 4> _items;
    // Each cover keeps its own grab, so that a second finger on another cover does not make the first jump.
    std::array<AxisDrag, 4> _drags{AxisDrag{AxisDrag::Axis::X}, AxisDrag{AxisDrag::Axis::X},
                                   AxisDrag{AxisDrag::Axis::X}, AxisDrag{AxisDrag::Axis::X}};
    bool _btnIsDown = false;
    bool _finished = false;
    /// The leaves' opacity: worn away while the button is held, back again while it is free.
    HoldCharge _fade{1, -0.0055f, 0.015f, 0, 1};
    TimeoutLoop _vibrate{scope(), 500ms, [this] { playSound("sharpTick", 400); }};
};

QM_REGISTER_DOOR(7, Level7)
