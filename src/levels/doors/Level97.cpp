#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Drags.h"
#include "levels/mechanisms/Motion.h"

#include <memory>

using namespace qm;

/// A snowy putting green in the mountains. The snowball lies frozen on a drift at the lower left, out
/// of reach; shaken loose, it drops into the groove that runs to the flag. From there each firm push to
/// the right rolls it on a little, and the fourth drops it into the hole, which opens the gate.
class Level97 final : public DoorShell {
public:
    Level97() : DoorShell(97) {}

    void initialize() override {
        buildDoorShell({.left = {105, 104}, .arrowY = 160, .opaque = true});
        _ball = make<Image>(Assets::texture("ball97"));
        _ball->setPosition(27, 285);
        addChild(_ball);
        _shake.listen(scope(), [this] { accelerometerUpdateHandler(); });
        ALevel::initialize();
    }

private:
    static constexpr float PUSH = 38;
    static constexpr int PUSHES = 4;

    void accelerometerUpdateHandler() {
        playSound("jingleBellsShort");
        _ball->setPosition(69, 307);
        listenToBall();
    }

    void listenToBall() {
        _ball->setTouchHandler([this](const TouchEvent& e) { onBallTouched(e); });
    }

    // Only rightward travel counts, one push a touch however long the drag.
    void onBallTouched(const TouchEvent& e) {
        if (!_swipe.handle(e, *this)) {
            return;
        }
        _ball->clearTouchHandler();
        playSound("bookHit");
        ++_step;
        scope().tween(_ball, 0.35).to(Prop::X, _ball->x() + PUSH).ease(Ease::QuadOut).onComplete([this] {
            pushEnded();
        });
    }

    void pushEnded() {
        if (_stopped) {
            return;
        }
        if (_step < PUSHES) {
            listenToBall();
            return;
        }
        scope().tween(_ball, 0.3).fadeTo(0).ease(Ease::Linear);
        openDoorsAfter(200ms);
    }

    // The snowball stays wherever it is, and neither touches nor shakes reach it any more.
    void cuickComplete() override {
        _stopped = true;
        _ball->clearTouchHandler();
        _shake.stop();
    }

    std::shared_ptr<Image> _ball;
    ShakeListener _shake{2};
    SwipeDetector _swipe{{SwipeDetector::Direction::Right}};
    int _step = 0;
    bool _stopped = false;
};

QM_REGISTER_DOOR(97, Level97)
