#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Items.h"
#include "levels/mechanisms/Motion.h"

#include <algorithm>

using namespace qm;

/// A woodshed: the axe splits the log pile, which hides a ball; set on the rail over the doorway and
/// rolled to its far end by tilting the phone, the ball opens the door.
class Level20 final : public DoorShell {
public:
    Level20() : DoorShell(20) {}

    void initialize() override {
        buildDoorShell({.left = {105, 104}, .rightX = 161, .arrowY = 140});
        _ball1 = make<Image>(Assets::texture("ball20_1"));
        _ball1->setPosition(50, 184);
        addChild(_ball1);
        _woods = make<Image>(Assets::texture("woods20"));
        _woods->setPosition(10, 103);
        _woods->setTouchHandler([this](const TouchEvent& e) { onWoodsTouched(e); });
        addChild(_woods);
        _axe = make<Image>(Assets::texture("axe20"));
        _axe->setPosition(232, 122);
        _axe->setTouchHandler([this](const TouchEvent& e) { onAxeTouched(e); });
        addChild(_axe);
        _ballHitArea = make<Quad>(21, 21, 0x000000);
        _ballHitArea->setPosition(79, 66);
        _ballHitArea->setAlpha(0);
        addChild(_ballHitArea);
        _slotBall = make<Image>(Assets::texture("ball20_2"));
        _slotBall->setScale(34 / _slotBall->width());
        ALevel::initialize();
    }

    void update(double seconds) override {
        ALevel::update(seconds);
        if (!_canMoveBall) {
            return;
        }
        // A fixed step a frame: the ball rolls right while the phone leans right (X reading negative).
        float x = _ball1->x() - GAIN * _accelerometer.accelX();
        if (x < LEFT) {
            _ball1->setX(LEFT);
        } else if (x > RIGHT) {
            _ball1->setX(RIGHT);
            openDoorsAfter(100ms);
        } else {
            _ball1->setX(x);
        }
    }

private:
    static constexpr float LEFT = 81, RIGHT = 228, GAIN = 3;

    void onAxeTouched(const TouchEvent& e) {
        if (e.began()) {
            pickUpItem(*this, _axe);
        }
    }

    void onWoodsTouched(const TouchEvent& e) {
        if (!e.began() || !useSelectedItem(*this, _axe)) {
            return;
        }
        playSound("woodBreak");
        removeSlotItem(_axe);
        _axe->removeFromParent();
        _woods->removeFromParent();
        _ball1->setTouchHandler([this](const TouchEvent& t) { onBall1Touched(t); });
    }

    void onBall1Touched(const TouchEvent& e) {
        if (!e.began()) {
            return;
        }
        playSound("itemTaken");
        _ball1->clearTouchHandler();
        _ball1->setVisible(false);
        placeOverSlot1(_slotBall, 10);
        useFromSlot1(_slotBall, _ballHitArea, nullptr, [this] { onBallSet(); }); // picked in silence
    }

    // In the socket, the ball rolls with the phone.
    void onBallSet() {
        _ball1->setPosition(LEFT, 69);
        _ball1->setVisible(true);
        _slotBall->removeFromParent();
        _accelerometer.listen(scope());
        _canMoveBall = true;
    }

    void cuickComplete() override {
        for (const DisplayPtr& o :
             std::initializer_list<DisplayPtr>{_woods, _axe, _ball1, _slotBall, _ballHitArea}) {
            o->clearTouchHandler();
        }
        _accelerometer.stop(); // a rolling ball stops where it is
    }

    std::shared_ptr<Image> _ball1, _woods, _axe, _slotBall;
    std::shared_ptr<Quad> _ballHitArea;
    TiltListener _accelerometer;
    bool _canMoveBall = false;
};

QM_REGISTER_DOOR(20, Level20)
