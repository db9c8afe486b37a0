#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"

#include <algorithm>
#include <array>

using namespace qm;

/// A castle gate whose leaves do not stay open: a leaf dragged aside swings shut again when let go. An
/// iron bolt hangs in its rail beside each leaf; held fully open with one finger, a leaf is kept open by
/// shooting its bolt down to the stop with another. With both leaves bolted open the way is clear.
class Level85 final : public DoorShell {
public:
    Level85() : DoorShell(85) {}

    void initialize() override {
        buildDoorShell({.left = {102, 104}, .arrowY = 160, .opaque = true});
        _leftDoorCnt->setTouchHandler([this](const TouchEvent& e) { onDoorTouched(e, true); });
        _rightDoorCnt->setTouchHandler([this](const TouchEvent& e) { onDoorTouched(e, false); });
        _bar1 = make<Image>(Assets::texture("item85"));
        _bar1->setPosition(49, BOLT_UP);
        _bar1->setTouchHandler([this](const TouchEvent& e) { onBarTouched(e, true); });
        addChild(_bar1);
        _bar2 = make<Image>(Assets::texture("item85"));
        _bar2->setPosition(235, BOLT_UP);
        _bar2->setTouchHandler([this](const TouchEvent& e) { onBarTouched(e, false); });
        addChild(_bar2);
        ALevel::initialize();
    }

private:
    static constexpr float BOLT_UP = 97, BOLT_DOWN = 197;

    // Each leaf keeps its own grab, so that two fingers can hold both leaves without one jumping.
    void onDoorTouched(const TouchEvent& e, bool left) {
        const auto& leaf = left ? _leftDoor : _rightDoor;
        float& grab = _draggingXDif[left ? 0 : 1];
        float fingerX = e.location(*this).x;
        if (e.began()) {
            scope().killTweensOf(leaf);
            grab = fingerX - leaf->x();
        } else if (e.moved()) {
            float w = leaf->width();
            float x = fingerX - grab;
            leaf->setX(left ? std::clamp(x, -w, 0.0f) : std::clamp(x, 0.0f, w));
        } else if (e.ended()) {
            scope().killTweensOf(leaf);
            if (!(left ? _leftDoorLocked : _rightDoorLocked)) {
                scope().tween(leaf, 0.4).to(Prop::X, 0).ease(Ease::Linear);
            }
        }
    }

    // A bolt stays where it is left, and keeps its own grab like a leaf. At its stop it locks its own leaf,
    // if that leaf is fully open.
    void onBarTouched(const TouchEvent& e, bool left) {
        const auto& bar = left ? _bar1 : _bar2;
        float& grab = _draggingYDif[left ? 0 : 1];
        float fingerY = e.location(*this).y;
        if (e.began()) {
            grab = fingerY - bar->y();
        } else if (e.moved()) {
            bar->setY(std::clamp(fingerY - grab, BOLT_UP, BOLT_DOWN));
            if (bar->y() == BOLT_DOWN) {
                tryLock(left);
            }
        }
    }

    void tryLock(bool left) {
        const auto& leaf = left ? _leftDoor : _rightDoor;
        bool& locked = left ? _leftDoorLocked : _rightDoorLocked;
        if (locked || leaf->x() != (left ? -leaf->width() : leaf->width())) {
            return;
        }
        locked = true;
        (left ? _leftDoorCnt : _rightDoorCnt)->clearTouchHandler();
        (left ? _bar1 : _bar2)->clearTouchHandler();
        if (_leftDoorLocked && _rightDoorLocked) {
            openDoorsAfter(0ms);
        } else {
            playSound("levelCompleted", 250);
        }
    }

    // The leaves are opened by the opening itself; only the handlers go.
    void cuickComplete() override {
        _leftDoorCnt->clearTouchHandler();
        _rightDoorCnt->clearTouchHandler();
        _bar1->clearTouchHandler();
        _bar2->clearTouchHandler();
    }

    std::shared_ptr<Image> _bar1, _bar2;
    bool _leftDoorLocked = false, _rightDoorLocked = false;
    std::array<float, 2> _draggingXDif{}, _draggingYDif{}; // left, right
};

QM_REGISTER_DOOR(85, Level85)
