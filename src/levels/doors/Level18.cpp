#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Items.h"

using namespace qm;

/// A farmhouse kitchen: a vegetable crate and a flour sack stand in front of the doorway, and behind
/// them lies a gold telephone that belongs in the empty phone box on the wall.
class Level18 final : public DoorShell {
public:
    Level18() : DoorShell(18) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        _doorTop = make<Image>(Assets::texture("doorTop18"));
        _doorTop->setPosition(78, 69);
        addChild(_doorTop);
        _goldPhone = make<Image>(Assets::texture("goldPhone18"));
        _goldPhone->setPosition(151, 311);
        _goldPhone->setTouchHandler([this](const TouchEvent& e) { onGoldPhoneTouched(e); });
        addChild(_goldPhone);
        _moneyBag = make<Image>(Assets::texture("moneyBag18"));
        _moneyBag->setPosition(102, 245);
        _moneyBag->setTouchHandler([this](const TouchEvent& e) { onMoneyBagTouched(e); });
        addChild(_moneyBag);
        _box = make<Image>(Assets::texture("box18"));
        _box->setPosition(101, 305);
        _box->setTouchHandler([this](const TouchEvent& e) { onBoxTouched(e); });
        addChild(_box);
        _phoneSlot = addHotspot({21, 153}, {51, 45}, [this](const TouchEvent& e) { onPhoneSlotTouched(e); });
        ALevel::initialize();
    }

private:
    void onBoxTouched(const TouchEvent& e) {
        if (e.began()) {
            playSound("itemUsed");
            _box->setX(_box->x() + 10);
        }
    }

    void onMoneyBagTouched(const TouchEvent& e) {
        if (e.began()) {
            playSound("itemUsed");
            _moneyBag->setX(_moneyBag->x() - 10);
        }
    }

    void onGoldPhoneTouched(const TouchEvent& e) {
        // The phone keeps its handler until it is placed; one already held is never added again.
        if (e.began() && !isItemInSlots(_goldPhone)) {
            playSound("itemTaken");
            addSlotItem(_goldPhone);
        }
    }

    void onPhoneSlotTouched(const TouchEvent& e) {
        if (!e.began() || !useSelectedItem(*this, _goldPhone)) {
            return;
        }
        playSound("itemUsed");
        removeSlotItem(_goldPhone, false);
        _goldPhone->setScale(1);
        _goldPhone->setPosition(37, 159);
        // Only the phone is done with: the crate and the sack can still be nudged about.
        _goldPhone->clearTouchHandler();
        openDoorsAfter(300ms, false);
    }

    void cuickComplete() override {
        for (const auto& o : {_goldPhone, _moneyBag, _box}) {
            o->clearTouchHandler();
        }
        _phoneSlot->clearTouchHandler();
    }

    std::shared_ptr<Image> _doorTop, _goldPhone, _moneyBag, _box;
    std::shared_ptr<Quad> _phoneSlot;
};

QM_REGISTER_DOOR(18, Level18)
