#include "Assets.h"
#include "engine/Engine.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Motion.h"

#include <array>

using namespace qm;

/// A bakery by the bread oven. Shaken like the flour shaker on the shelf, the phone brings a lever into
/// its empty socket; pulled, the lever scatters five sugar stars that shrink, spin and fade in two
/// seconds. All five tapped in time open the door; one missed, and the lever is gone until three more
/// shakes.
class Level59 final : public DoorShell {
public:
    Level59() : DoorShell(59) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        _lever = make<Image>(Assets::texture("lever59"));
        _lever->setPivot(0, _lever->height() - 9);
        _lever->setPosition(245, 164);
        _lever->setVisible(false);
        addChild(_lever);
        for (auto& star : _stars) {
            star = make<Image>(Assets::texture("star59"));
            star->setPivot(star->width() / 2, star->height() / 2);
            star->setVisible(false);
            addChild(star);
        }
        listenForShakes();
        ALevel::initialize();
    }

private:
    // Star centres are drawn in these ranges. The top of the room lies under the top bar, which takes
    // every touch there, so the stars start below it.
    static constexpr int STAR_LEFT = 30, STAR_RIGHT = 290, STAR_TOP = 82, STAR_BOTTOM = 330;

    void listenForShakes() {
        _shakes.listen(scope(), [this] { accelerometerUpdateHandler(); });
    }

    void accelerometerUpdateHandler() {
        playSound("smash");
        _lever->setScaleY(1);
        _lever->setVisible(true);
        _lever->setTouchHandler([this](const TouchEvent& e) {
            if (e.began()) {
                onLeverTouched();
            }
        });
    }

    void onLeverTouched() {
        _step = 0;
        _lever->clearTouchHandler();
        _lever->setScaleY(-1); // pulled down: it hangs below its hub
        auto& random = Engine::current();
        for (std::size_t i = 0; i < _stars.size(); ++i) {
            const auto& star = _stars[i];
            // x is drawn first, then y: as two arguments of one call, their order would be the compiler's.
            int x = random.randomInt(STAR_LEFT, STAR_RIGHT);
            int y = random.randomInt(STAR_TOP, STAR_BOTTOM);
            star->setPosition(static_cast<float>(x), static_cast<float>(y));
            star->setAlpha(1);
            star->setScale(1);
            star->setRotation(0);
            star->setVisible(true);
            star->setTouchHandler([this, i](const TouchEvent& e) {
                if (e.began()) {
                    onStarTouched(i);
                }
            });
            scope().tween(star, 2).scaleTo(0.1f).to(Prop::Rotation, 360).fadeTo(0).ease(Ease::Linear);
        }
        _attempt = scope().after(2100ms, [this] {
            _lever->setVisible(false);
            if (_step != _stars.size()) {
                listenForShakes();
                _step = 0;
            }
        });
    }

    void onStarTouched(std::size_t i) {
        const auto& star = _stars[i];
        playSound("btnClick");
        star->clearTouchHandler();
        scope().killTweensOf(star);
        star->setVisible(false);
        if (++_step == _stars.size()) {
            // Every input is off already: the shakes went with the lever, each star's tap with its star.
            openDoorsAfter(200ms, false);
        }
    }

    // Nothing left in the room, and no attempt to come back.
    void cuickComplete() override {
        scope().cancel(_attempt);
        _shakes.stop();
        _lever->clearTouchHandler();
        _lever->setVisible(false);
        for (const auto& star : _stars) {
            scope().killTweensOf(star);
            star->clearTouchHandler();
            star->setVisible(false);
        }
    }

    void playOpening() override {
        slideDoorsOpen();
        _shakes.stop();
    }

    std::shared_ptr<Image> _lever;
    std::array<std::shared_ptr<Image>, 5> _stars;
    ShakeListener _shakes{3};
    std::size_t _step = 0; // stars tapped in this attempt
    TimerId _attempt = 0;
};

QM_REGISTER_DOOR(59, Level59)
