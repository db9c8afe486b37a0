#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Items.h"

using namespace qm;

/// A picture gallery where pictures hang in pairs. The sun on the door has lost its twin, which leans on
/// the floor: carried to the door, the pair is complete and the door opens.
class Level4 final : public DoorShell {
public:
    Level4() : DoorShell(4) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        _sun1 = make<Image>(Assets::texture("item4"));
        _sun1->setPosition(67, 276);
        _sun1->setTouchHandler([this](const TouchEvent& e) { onSunTouched(e); });
        addChild(_sun1);
        _sun2 = make<Image>(Assets::texture("item4"));
        _sun2->setPivot(_sun2->width() / 2, _sun2->height() / 2);
        _sun2->setWidth(51);
        _sun2->setHeight(46);
        _sun2->setPosition(140 + 51 / 2.0f, 144 + 46 / 2.0f);
        addChild(_sun2);
        ALevel::initialize();
    }

private:
    // Taken when the finger lifts, wherever it has moved to.
    void onSunTouched(const TouchEvent& e) {
        if (!e.ended()) {
            return;
        }
        pickUpItem(*this, _sun1);
        _sun2->setTouchHandler([this](const TouchEvent& t) { onSun2Touched(t); });
    }

    void onSun2Touched(const TouchEvent& e) {
        if (!e.began() || !useSelectedItem(*this, _sun1)) {
            return;
        }
        playSound("itemUsed");
        removeSlotItem(_sun1);
        _sun2->clearTouchHandler();
        scope().tween(_sun2, 0.5).to(Prop::Rotation, 360).fadeTo(0).ease(Ease::Linear);
        // The spin is the solved look, so the skip's look (both pictures gone) is not applied here.
        openDoorsAfter(300ms, false);
    }

    void cuickComplete() override {
        _sun1->clearTouchHandler();
        _sun2->clearTouchHandler();
        _sun1->setVisible(false);
        _sun2->setVisible(false);
    }

    std::shared_ptr<Image> _sun1, _sun2;
};

QM_REGISTER_DOOR(4, Level4)
