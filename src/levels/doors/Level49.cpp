#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Items.h"

using namespace qm;

/// A bakery door whose brass bell push beside it has lost its top screw, and its button burns red. The
/// screw and a screwdriver lie on the floor. Set in the screw, drive it home, then press.
class Level49 final : public DoorShell {
public:
    Level49() : DoorShell(49) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        _redBtn = make<Image>(Assets::texture("redBtn49"));
        _redBtn->setPosition(248, 169);
        addChild(_redBtn);
        _screw1 = make<Image>(Assets::texture("screw1_49"));
        _screw1->setPosition(47, 328);
        _screw1->setTouchHandler([this](const TouchEvent& e) { onItemTouched(e, _screw1); });
        addChild(_screw1);
        _screw2 = make<Image>(Assets::texture("screw2_49"));
        _screw2->setPivot(_screw2->width() / 2, _screw2->height() / 2);
        _screw2->setPosition(257 + _screw2->width() / 2, 158 + _screw2->height() / 2);
        _screw2->setAlpha(0);
        addChild(_screw2);
        _screwDriver = make<Image>(Assets::texture("screwDriver49"));
        _screwDriver->setPosition(218, 312);
        _screwDriver->setTouchHandler([this](const TouchEvent& e) { onItemTouched(e, _screwDriver); });
        addChild(_screwDriver);
        _panel = addHotspot({241, 147}, {38, 66}, [this](const TouchEvent& e) { onPanelTouched(e); });
        ALevel::initialize();
    }

private:
    enum Step { SCREW_WANTED, DRIVER_WANTED, SPINNING, REPAIRED };

    void onItemTouched(const TouchEvent& e, const std::shared_ptr<Image>& item) {
        if (e.began()) {
            pickUpItem(*this, item);
        }
    }

    void onPanelTouched(const TouchEvent& e) {
        if (!e.began()) {
            return;
        }
        if (_step == SCREW_WANTED && useSelectedItem(*this, _screw1)) {
            playSound("btnClick");
            removeSlotItem(_screw1);
            _screw2->setAlpha(1);
            _step = DRIVER_WANTED;
        } else if (_step == DRIVER_WANTED && useSelectedItem(*this, _screwDriver)) {
            playSound("screwing", 3000);
            removeSlotItem(_screwDriver);
            _step = SPINNING;
            // Two whole turns and 280 degrees on, clockwise.
            scope().tween(_screw2, 2).to(Prop::Rotation, 1000).ease(Ease::Linear).onComplete([this] {
                _step = REPAIRED;
                _redBtn->setAlpha(0);
            });
        } else if (_step == REPAIRED) {
            _panel->clearTouchHandler();
            openDoorsAfter(200ms, false);
        }
    }

    // The scene keeps its look; a spin under way finishes and puts the red lamp out.
    void cuickComplete() override {
        _screw1->clearTouchHandler();
        _screwDriver->clearTouchHandler();
        _panel->clearTouchHandler();
    }

    std::shared_ptr<Image> _redBtn, _screw1, _screw2, _screwDriver;
    std::shared_ptr<Quad> _panel;
    Step _step = SCREW_WANTED;
};

QM_REGISTER_DOOR(49, Level49)
