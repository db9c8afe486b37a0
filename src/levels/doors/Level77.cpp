#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <cmath>
#include <memory>

using namespace qm;

/// The lamp room's store of a lighthouse. A combination dial is set in the door, with a left and a right
/// turning key above it; each press turns the dial a mark that way. The keeper's card gives the
/// combination: six or more marks left, one right, two left and nine right. A press that breaks it
/// silently starts the combination again; the dial stays where it was turned.
class Level77 final : public DoorShell {
public:
    Level77() : DoorShell(77) {}

    void initialize() override {
        buildDoorShell({.left = {105, 106}, .rightX = 162});
        _hint = make<Image>(Assets::texture("hint77"));
        _hint->setPosition(113, 117);
        _hint->setTouchable(false);
        addChild(_hint);
        _circle = make<Image>(Assets::texture("circle77"));
        _circle->setPivot(_circle->width() / 2, _circle->height() / 2);
        _circle->setPosition(163.9f, 184.65f);
        _circle->setTouchable(false);
        addChild(_circle);
        _leftHit = addHotspot({113, 117}, {34, 25}, [this](const TouchEvent& e) {
            if (e.began()) {
                onLeftHitTouched();
            }
        });
        _rightHit = addHotspot({174, 117}, {34, 25}, [this](const TouchEvent& e) {
            if (e.began()) {
                onRightHitTouched();
            }
        });
        ALevel::initialize();
    }

private:
    enum class Turn { Left, Right };
    static constexpr int MARK = 30; // degrees a press turns the dial

    void onLeftHitTouched() { onHitTouched(Turn::Left); }
    void onRightHitTouched() { onHitTouched(Turn::Right); }

    void onHitTouched(Turn turn) {
        // From wherever a turn under way has brought it, a mark on, the right key clockwise.
        float now = _circle->rotation();
        float to = std::trunc(turn == Turn::Left ? now - MARK : now + MARK);
        if (turn == Turn::Right) {
            to = StepDial::forwardFrom(now, to);
        }
        scope().tween(_circle, 0.3).to(Prop::Rotation, to).ease(Ease::QuadOut);
        if (advance(turn)) {
            cuickComplete();
            openDoorsAfter(300ms);
        }
    }

    // The combination's groups: 1 the open-ended lefts, 2 the one right, 3 the two lefts, 4 the nine
    // rights. A press that breaks it resets and is not counted as the start of a new first group.
    bool advance(Turn turn) {
        bool left = turn == Turn::Left;
        switch (_state) {
        case 1:
            if (left) {
                ++_steps;
            } else if (_steps >= 6) {
                _state = 2, _steps = 1;
            } else {
                reset();
            }
            break;
        case 2:
            if (left) {
                _state = 3, _steps = 1;
            } else {
                reset();
            }
            break;
        case 3:
            if (left) {
                if (++_steps > 2) {
                    reset();
                }
            } else if (_steps == 2) {
                _state = 4, _steps = 1;
            } else {
                reset();
            }
            break;
        default:
            if (!left) {
                return ++_steps == 9;
            }
            reset();
            break;
        }
        return false;
    }

    void reset() { _state = 1, _steps = 0; }

    // The dial and the card fade; the keys turn no more. A turn under way plays on.
    void cuickComplete() override {
        _leftHit->clearTouchHandler();
        _rightHit->clearTouchHandler();
        scope().tween(_circle, 0.3).fadeTo(0).ease(Ease::Linear);
        scope().tween(_hint, 0.3).fadeTo(0).ease(Ease::Linear);
    }

    std::shared_ptr<Image> _circle, _hint;
    std::shared_ptr<Quad> _leftHit, _rightHit;
    int _state = 1;
    int _steps = 0;
};

QM_REGISTER_DOOR(77, Level77)
