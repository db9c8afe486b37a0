#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Items.h"

#include <array>

using namespace qm;

/// A cave with three stones on its floor: a round pale one, a flat red one and a pointed green one. The
/// painting on the left wall shows the stones one under another; lifting and setting down the stones in
/// that order turns up a key in the first stone's hollow, and the key unlocks the door.
class Level86 final : public DoorShell {
public:
    Level86() : DoorShell(86) {}

    void initialize() override {
        buildDoorShell({.opaque = true});
        for (const auto& leaf : {_leftDoorCnt, _rightDoorCnt}) {
            leaf->setTouchHandler([this](const TouchEvent& e) { onDoorTouched(e); });
        }
        _key = make<Image>(Assets::texture("key86"));
        _key->setPosition(47, 285);
        _key->setVisible(false);
        _key->setTouchHandler([this](const TouchEvent& e) {
            if (e.began()) {
                pickUpItem(*this, _key);
            }
        });
        addChild(_key);
        for (std::size_t i = 0; i < _items.size(); ++i) {
            _items[i] = make<Image>(Assets::texture(ROCKS[i].texture));
            _items[i]->setPosition(ROCKS[i].at.x, ROCKS[i].at.y);
            _items[i]->setTouchHandler([this, i](const TouchEvent& e) {
                if (e.began()) {
                    onItemTouched(static_cast<int>(i));
                }
            });
            addChild(_items[i]);
        }
        ALevel::initialize();
    }

private:
    struct Rock {
        const char* texture{};
        Point at;
    };
    static constexpr std::array<Rock, 3> ROCKS{
        {{"rock1_86", {28, 253}}, {"rock2_86", {118, 256}}, {"rock3_86", {218, 259}}}};
    static constexpr float LIFT = 40;

    void onItemTouched(int i) {
        playSound("stoneFall", 600);
        auto& rock = _items[static_cast<std::size_t>(i)];
        int& state = _stoneStates[static_cast<std::size_t>(i)];
        rock->setY(state == 1 ? rock->y() - LIFT : rock->y() + LIFT);
        state = 1 - state;
        if (_clicks.push(i + 1)) {
            _key->setVisible(true); // once found, it stays; later taps only move the stones
        }
    }

    void onDoorTouched(const TouchEvent& e) {
        if (e.began() && useSelectedItem(*this, _key)) {
            cuickComplete();
            openDoors();
        }
    }

    void cuickComplete() override {
        for (const auto& rock : _items) {
            rock->clearTouchHandler();
        }
        _key->clearTouchHandler();
        _leftDoorCnt->clearTouchHandler();
        _rightDoorCnt->clearTouchHandler();
        if (isItemInSlots(_key)) {
            removeSlotItem(_key);
        }
    }

    std::array<std::shared_ptr<Image>, 3> _items;
    std::array<int, 3> _stoneStates{1, 1, 1}; // 1 resting, 0 lifted
    TapSequenceWindow<int> _clicks{{1, 3, 1, 2, 3, 2, 3, 2, 1}};
    std::shared_ptr<Image> _key;
};

QM_REGISTER_DOOR(86, Level86)
