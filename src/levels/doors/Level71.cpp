#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Items.h"
#include "levels/mechanisms/Motion.h"

#include <algorithm>
#include <memory>

using namespace qm;

/// A burial chamber where two gold stars lie under a crystal dome, and a stone ball by the wall. The ball
/// breaks the dome, and the freed stars spin, slower the further the phone is turned over, still once it
/// is upside down. A painting on the left wall hangs upside down: turned over, it shows a hand pressing
/// the bronze boss in it, and pressing it with the phone upside down opens the door.
class Level71 final : public DoorShell {
public:
    Level71() : DoorShell(71) {}

    void initialize() override {
        buildDoorShell({.left = {101, 101}, .opaque = true});
        _axe = make<Image>(Assets::texture("ball71"));
        _axe->setPosition(255, 285);
        _axe->setTouchHandler([this](const TouchEvent& e) {
            if (e.began()) {
                pickUpItem(*this, _axe);
            }
        });
        addChild(_axe);
        _gear1 = addStar(104);
        _gear2 = addStar(178);
        _wood1 = make<Image>(Assets::texture("sphere71"));
        _wood1->setPosition(77, 98);
        _wood1->setTouchHandler([this](const TouchEvent& e) { onWoodTouched(e); });
        addChild(_wood1);
        _btn = addHotspot({32, 185}, {34, 35}, [this](const TouchEvent& e) { onBtnTouched(e); });
        _accelerometer.listen(scope());
        ALevel::initialize();
    }

    void update(double seconds) override {
        ALevel::update(seconds);
        if (_rotateGears) {
            // Per frame, as the stars were tuned: 11.7 degrees upright, 5.7 flat, none upside down.
            float step = 6 * (UPSIDE_DOWN_SPIN + std::max(-UPSIDE_DOWN_SPIN, _accelerometer.accelY()));
            _gear1->setRotation(_gear1->rotation() + step);
            _gear2->setRotation(_gear2->rotation() - step);
        }
    }

private:
    static constexpr float UPSIDE_DOWN = -0.95f, UPSIDE_DOWN_SPIN = 0.95f;

    std::shared_ptr<Image> addStar(float top) {
        auto star = make<Image>(Assets::texture("star71"));
        star->setPivot(star->width() / 2, star->height() / 2);
        star->setPosition(129 + star->width() / 2, top + star->height() / 2);
        addChild(star);
        return star;
    }

    void onWoodTouched(const TouchEvent& e) {
        if (!e.began() || !useSelectedItem(*this, _axe)) {
            return;
        }
        playSound("glassBreak");
        _wood1->clearTouchHandler();
        _wood1->setAlpha(0);
        _wood1->setVisible(false);
        _rotateGears = true;
    }

    void onBtnTouched(const TouchEvent& e) {
        if (!e.began() || !isUpsideDown(_accelerometer.accelY(), UPSIDE_DOWN)) {
            return;
        }
        playSound("btnClick");
        cuickComplete();
        openDoorsAfter(300ms);
    }

    // The ball leaves its slot, the stars stop where they are and fade out with the dome.
    void cuickComplete() override {
        _axe->clearTouchHandler();
        _wood1->clearTouchHandler();
        _btn->clearTouchHandler();
        if (isItemInSlots(_axe)) {
            removeSlotItem(_axe);
        }
        _accelerometer.stop();
        _rotateGears = false;
        scope().tween(std::vector<DisplayPtr>{_wood1, _gear1, _gear2}, 0.3).ease(Ease::Linear).fadeTo(0);
    }

    std::shared_ptr<Image> _axe, _gear1, _gear2, _wood1;
    std::shared_ptr<Quad> _btn;
    bool _rotateGears = false;
    TiltListener _accelerometer;
};

QM_REGISTER_DOOR(71, Level71)
