#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Drags.h"
#include "levels/mechanisms/Pacing.h"

using namespace qm;

/// An overgrown garden wall: a stone slab bars the doorway. Behind the strand of ivy that hangs from
/// rings on the left lies a stone button; held down, it wears the slab away, and let go, the slab
/// comes back.
class Level13 final : public DoorShell {
public:
    Level13() : DoorShell(13) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        _btn = addHotspot({56, 182}, {34, 40}, [this](const TouchEvent& e) { onBtnTouched(e); });
        _stone = make<Image>(Assets::texture("stone13"));
        _stone->setPosition(92, 91);
        addChild(_stone);
        _ivy1 = make<Image>(Assets::texture("ivy13"));
        _ivy1->setPosition(90, 57);
        _ivy1->setTouchable(false);
        addChild(_ivy1);
        _ivy2 = make<Image>(Assets::texture("ivy2_13"));
        _ivy2->setPosition(18, 163);
        _ivy2->setTouchHandler([this](const TouchEvent& e) { onIvyTouched(e); });
        addChild(_ivy2);
        ALevel::initialize();
    }

    void update(double seconds) override {
        ALevel::update(seconds);
        if (_finished) {
            return;
        }
        float alpha = _slab.step(_btnIsDown);
        _stone->setAlpha(alpha);
        if (alpha <= 0) {
            _vibrate.stop();
            _stone->setVisible(false);
            openDoors();
        }
    }

private:
    void onIvyTouched(const TouchEvent& e) {
        if (e.began()) {
            setChildIndex(_ivy2, numChildren() - 2); // just under the fade cover
        }
        _ivyDrag.handle(e, *_ivy2, *this);
    }

    void onBtnTouched(const TouchEvent& e) {
        if (e.began()) {
            _btnIsDown = true;
            if (!_vibrate.running()) {
                _vibrate.startNow();
            }
        } else if (e.ended()) {
            _btnIsDown = false;
            _vibrate.stop();
        }
    }

    void cuickComplete() override { _stone->setVisible(false); }

    void playOpening() override {
        // Opening ends the holding game, the ticking with it, also for a skip while the button is held.
        _finished = true;
        _btnIsDown = false;
        _vibrate.stop();
        _btn->clearTouchHandler();
        slideDoorsOpen();
    }

    std::shared_ptr<Quad> _btn;
    std::shared_ptr<Image> _stone, _ivy1, _ivy2;
    AxisDrag _ivyDrag{AxisDrag::Axis::X};
    bool _btnIsDown = false;
    bool _finished = false;
    /// The slab's opacity: worn away while the button is held, back again while it is free.
    HoldCharge _slab{1, -0.0055f, 0.015f, 0, 1};
    TimeoutLoop _vibrate{scope(), 500ms, [this] { playSound("sharpTick", 400); }};
};

QM_REGISTER_DOOR(13, Level13)
