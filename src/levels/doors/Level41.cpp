#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"

#include <algorithm>

using namespace qm;

/// A boiler room: each tap on the pressure gauge throws its needle a notch round, and the pressure
/// bleeds away between taps. Tapped fast enough, the needle reaches the red mark at the top; a tap while
/// it stands there opens the door.
class Level41 final : public DoorShell {
public:
    Level41() : DoorShell(41) {}

    void initialize() override {
        buildDoorShell({.left = {104, 105}, .rightLeaf = ShellLayout::RightLeaf::Overlapping});
        _pin = make<Image>(Assets::texture("pin41"));
        _pin->setPivot(8.5f, 45);
        _pin->setPosition(162.5f, 305);
        addChild(_pin);
        _btn = addHotspot({114, 257}, {95, 95}, [this](const TouchEvent& e) {
            if (e.began()) {
                onBtnTouched();
            }
        });
        ALevel::initialize();
    }

    // The needle sinks a fixed step a frame until the door is solved.
    void update(double seconds) override {
        if (!_completed) {
            setAngle(std::max(0.0f, _angle - FALL));
        }
        DoorShell::update(seconds);
    }

private:
    static constexpr float STEP = 20, FALL = 0.5f, RED_MARK = 340;

    void onBtnTouched() {
        playSound("btnClick");
        if (_angle > RED_MARK) {
            _btn->clearTouchHandler();
            setAngle(0);
            _completed = true;
            openDoorsAfter(200ms, false);
            return;
        }
        // From the red mark itself a notch takes the needle to a full turn, which still counts as
        // standing at the top: the next tap solves.
        setAngle(_angle + STEP);
    }

    // The angle runs clockwise from rest, 0 up to a full turn; the picture shows it as a rotation.
    void setAngle(float degrees) {
        _angle = degrees;
        _pin->setRotation(degrees);
    }

    // A skip leaves the needle to sink back to rest.
    void cuickComplete() override { _btn->clearTouchHandler(); }

    std::shared_ptr<Image> _pin;
    std::shared_ptr<Quad> _btn;
    float _angle = 0;
    bool _completed = false;
};

QM_REGISTER_DOOR(41, Level41)
