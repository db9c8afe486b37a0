#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

using namespace qm;

/// A playroom whose leaves carry a reel of the ten digits. The right button turns it three digits
/// on, the left one two back, and the lock button keeps the digit under the mark; the last four kept
/// must be the apples of the four pictures, counted in their order.
class Level25 final : public DoorShell {
public:
    Level25() : DoorShell(25) {}

    void initialize() override {
        buildDoorShell({.left = {106, 106}, .rightX = 162});
        _reel = make<Image>(Assets::texture("reel25"));
        _reel->setPivot(_reel->width() / 2, _reel->height() / 2);
        _reel->setPosition(116 + _reel->width() / 2, 126 + _reel->height() / 2);
        addChild(_reel);

        _btn = make<Image>(Assets::texture("btn25"));
        _btn->setPosition(140, 293);
        _btn->setTouchHandler([this](const TouchEvent& e) { onBtnTouched(e); });
        addChild(_btn);

        _leftBtn = make<Button>(Assets::texture("rightArrow25"), Assets::texture("rightArrowDown25"));
        _leftBtn->setScaleX(-1);
        _leftBtn->setPosition(28 + _leftBtn->width(), 98);
        addChild(_leftBtn);
        _rightBtn = make<Button>(Assets::texture("rightArrow25"), Assets::texture("rightArrowDown25"));
        _rightBtn->setPosition(263, 98);
        addChild(_rightBtn);
        armArrows();
        ALevel::initialize();
    }

private:
    void armArrows() {
        _leftBtn->onTriggered([this] { onLeftBtnTriggered(); });
        _rightBtn->onTriggered([this] { onRightBtnTriggered(); });
    }
    void disarmArrows() {
        _leftBtn->clearTriggered();
        _rightBtn->clearTriggered();
    }

    void onLeftBtnTriggered() { turn(-2); }
    void onRightBtnTriggered() { turn(3); }

    /// Turns the reel by `digits` (clockwise when positive); the arrows rest until it stands.
    void turn(int digits) {
        disarmArrows();
        playSound("btnClick");
        _currentNumber = ((_currentNumber + digits) % 10 + 10) % 10;
        scope().tween(_reel, 0.35).to(Prop::Rotation, _reel->rotation() + 36.0f * digits).onComplete([this] {
            if (!_solved) {
                armArrows();
            }
        });
    }

    void onBtnTouched(const TouchEvent& e) {
        if (!e.began()) {
            return;
        }
        playSound("btnClick");
        if (_numbersLocked.push(_currentNumber)) {
            openDoorsAfter(300ms);
        }
    }

    void cuickComplete() override {
        _solved = true;
        disarmArrows();
        _btn->clearTouchHandler();
        scope().tween(_reel, 0.3).fadeTo(0).ease(Ease::Linear);
    }

    std::shared_ptr<Image> _reel, _btn;
    std::shared_ptr<Button> _leftBtn, _rightBtn;
    int _currentNumber = 0;
    bool _solved = false;
    TapSequenceWindow<int> _numbersLocked{{4, 8, 6, 9}};
};

QM_REGISTER_DOOR(25, Level25)
