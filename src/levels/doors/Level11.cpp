/*
 * Runs a chain in which each step arms the next: a counted shake drops the lamp, its landing
 * brings out the first key, taking that places the second key image at the slot, and touching this
 * one lights the slot and makes the door leaves respond. Touch handlers are attached when their
 * step is reached, which keeps the steps in order. Images for later steps are built at the start
 * but join the scene when needed.
 */
#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Motion.h"

using namespace qm;

/// A ship's cabin whose lantern hangs by one frayed rope above the locked hatch. Shaken loose, it
/// falls and breaks, and the key that lay inside its glass lands on the deck: take it, pick it in its
/// slot, and touch the door.
class Level11 final : public DoorShell {
public:
    Level11() : DoorShell(11) {}

    void initialize() override {
        buildDoorShell({.left = {105, 106}, .rightX = 162});
        _lamp = make<Image>(Assets::texture("lamp11"));
        _lamp->setPosition(125, -225);
        addChild(_lamp);
        _brokenLamp = make<Image>(Assets::texture("brokenLamp11"));
        _brokenLamp->setPosition(108, 251);
        _key1 = make<Image>(Assets::texture("key11_1"));
        _key1->setPosition(206, 313);
        _slotKey = make<Image>(Assets::texture("key11_2"));
        _accelerometer =
            scope().onAccelerometer([this](const Acceleration& a) { accelerometerUpdateHandler(a); });
        ALevel::initialize();
    }

private:
    void accelerometerUpdateHandler(const Acceleration& a) {
        if (!ShakeDetector::counts(a)) {
            return;
        }
        // Stopped before the fall begins, because further shaking would otherwise start the drop
        // again.
        scope().stopAccelerometer(_accelerometer);
        scope().tween(_lamp, 0.8).to(Prop::Y, -1).ease(Ease::CubicIn).onComplete([this] { onLampLanded(); });
    }

    void onLampLanded() {
        _lamp->removeFromParent();
        playSound("glassBreak");
        // With n children, index n - 2 leaves the two topmost above the new one. The count is read
        // again for the key: starting from 10 children, the broken lamp goes in at 8 and the key
        // at 9, directly over it.
        addChildAt(_brokenLamp, numChildren() - 2);
        addChildAt(_key1, numChildren() - 2);
        _key1->setTouchHandler([this](const TouchEvent& e) { onKey1Touched(e); });
    }

    void onKey1Touched(const TouchEvent& e) {
        if (!e.began()) {
            return;
        }
        playSound("itemTaken");
        _key1->clearTouchHandler();
        _key1->removeFromParent();
        placeOverSlot1(_slotKey);
        _slotKey->setTouchHandler([this](const TouchEvent& t) { onKey2Touched(t); });
    }

    void onKey2Touched(const TouchEvent& e) {
        if (!e.began()) {
            return;
        }
        _slotKey->clearTouchHandler();
        _slotOn1->setVisible(true);
        for (const auto& cnt : {_leftDoorCnt, _rightDoorCnt}) {
            cnt->setTouchHandler([this](const TouchEvent& t) { onDoorTouched(t); });
        }
    }

    void onDoorTouched(const TouchEvent& e) {
        if (e.began()) {
            openDoorsAfter(200ms);
        }
    }

    void cuickComplete() override {
        _leftDoorCnt->clearTouchHandler();
        _rightDoorCnt->clearTouchHandler();
        // The slot key has no parent until the first key has been taken, so a skip before that has
        // nothing to remove here.
        if (_slotKey->parent()) {
            _slotKey->clearTouchHandler();
            _slotKey->removeFromParent();
        }
        _slotOn1->setVisible(false);
        scope().stopAccelerometer(_accelerometer);
    }

    std::shared_ptr<Image> _lamp, _brokenLamp, _key1, _slotKey;
    int _accelerometer = 0;
};

QM_REGISTER_DOOR(11, Level11)
