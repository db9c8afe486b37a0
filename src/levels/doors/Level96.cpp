#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <cmath>
#include <memory>
#include <utility>

using namespace qm;

/// A clockmaker's shop with a clock hung on the door. The two crowns of the winding box in front of it
/// each turn one hand a twelfth of a turn clockwise, and the shop bell on the right rings in the time
/// shown. The four clocks round the room, each with its enamel plate, give the four times in their
/// order; a wrong time rung in starts the round again, and the fourth opens the door.
class Level96 final : public DoorShell {
public:
    Level96() : DoorShell(96) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}, .arrowY = 160, .opaque = true});
        _clockBg = make<Image>(Assets::texture("clockBg96"));
        _clockBg->setPivot(_clockBg->width() / 2, _clockBg->height() / 2);
        _clockBg->setPosition(CENTRE.x, CENTRE.y);
        addChild(_clockBg);
        _clockHand2 = addHand("hourHand2_96", {1.5f, 23.75f});
        _clockHand1 = addHand("hourHand1_96", {1.5f, 15.75f});
        _btn1 = addHotspot({253, 153}, {34, 51}, began([this] { onBtn1Touched(); }));
        _btn2 = addHotspot({108, 281}, {31, 31}, began([this] { onBtn2Touched(); }));
        _btn3 = addHotspot({184, 281}, {31, 31}, began([this] { onBtn3Touched(); }));
        ALevel::initialize();
    }

private:
    static constexpr Point CENTRE{160, 174};
    static constexpr float STEP = 30;
    // Short hand, then long hand, in whole degrees clockwise from twelve.
    using Time = std::pair<int, int>;

    static TouchHandler began(std::function<void()> fn) {
        return [fn = std::move(fn)](const TouchEvent& e) {
            if (e.began()) {
                fn();
            }
        };
    }

    std::shared_ptr<Image> addHand(const char* texture, Point pivot) {
        auto hand = make<Image>(Assets::texture(texture));
        hand->setPivot(pivot.x, pivot.y);
        hand->setPosition(CENTRE.x, CENTRE.y);
        addChild(hand);
        return hand;
    }

    // The display keeps a turn within a half turn either way; the time is read back as 0..359.
    static int reading(const Image& hand) {
        int degrees = static_cast<int>(std::lround(hand.rotation()));
        return degrees < 0 ? degrees + 360 : degrees;
    }

    void onBtn1Touched() {
        playSound("btnClick");
        switch (_solution.check({reading(*_clockHand1), reading(*_clockHand2)})) {
        case Times::Result::Advanced:
            playSound("sharpTick", 400);
            break;
        case Times::Result::Solved:
            playSound("sharpTick", 400);
            cuickComplete();
            openDoorsAfter(300ms);
            break;
        case Times::Result::Missed:
            playSound("fail", 350);
            break;
        }
    }

    // Hands turn only clockwise, at once; twelve taps bring one round to where it was.
    void onBtn2Touched() {
        playSound("btnClick");
        _clockHand2->setRotation(_clockHand2->rotation() + STEP);
    }

    void onBtn3Touched() {
        playSound("btnClick");
        _clockHand1->setRotation(_clockHand1->rotation() + STEP);
    }

    // The crowns and the bell go deaf, and the clock fades off the door.
    void cuickComplete() override {
        if (_stopped) {
            return;
        }
        _stopped = true;
        for (const auto& btn : {_btn1, _btn2, _btn3}) {
            btn->clearTouchHandler();
        }
        std::vector<DisplayPtr> clock{_clockBg, _clockHand2, _clockHand1};
        scope().tween(clock, 0.3).fadeTo(0).ease(Ease::Linear);
    }

    using Times = StagedConfirm<Time>;
    std::shared_ptr<Image> _clockBg, _clockHand1, _clockHand2;
    std::shared_ptr<Quad> _btn1, _btn2, _btn3;
    Times _solution{{{120, 90}, {240, 180}, {330, 300}, {30, 60}}};
    bool _stopped = false;
};

QM_REGISTER_DOOR(96, Level96)
