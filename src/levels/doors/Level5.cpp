#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Motion.h"

#include <algorithm>

using namespace qm;

/// A laboratory with a ball at the foot of a glass tube. The sign on the door says to turn the phone
/// over: the ball then rolls up the tube, and at its top the door opens.
class Level5 final : public DoorShell {
public:
    Level5() : DoorShell(5) {}

    void initialize() override {
        buildDoorShell({.left = {101, 106}, .rightX = 158});
        _arrow2 = make<Image>(Assets::texture("arrow5"));
        _arrow2->setPosition(109, 155);
        addChild(_arrow2);
        _ball = make<Image>(Assets::texture("ball5"));
        _ball->setPosition(66, BOTTOM);
        addChild(_ball);
        _accelerometer.listen(scope());
        ALevel::initialize();
    }

    void update(double seconds) override {
        ALevel::update(seconds);
        // A fixed step a frame: the ball climbs while the phone's top end is lower than its bottom end.
        float y = std::min(_ball->y() + GAIN * _accelerometer.accelY(), BOTTOM);
        _ball->setY(y);
        if (y < TOP) {
            openDoorsAfter(300ms);
        }
    }

private:
    static constexpr float BOTTOM = 240, TOP = 94, GAIN = 3;

    void cuickComplete() override {
        _ball->setY(TOP);
        _accelerometer.stop();
    }

    void playOpening() override {
        slideDoorsOpen();
        scope().tween(_arrow2, 0.25).fadeTo(0).ease(Ease::Linear);
    }

    std::shared_ptr<Image> _arrow2, _ball;
    TiltListener _accelerometer;
};

QM_REGISTER_DOOR(5, Level5)
