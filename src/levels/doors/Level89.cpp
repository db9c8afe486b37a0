#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>
#include <vector>

using namespace qm;

/// A smithy at night with four lanterns either side of the door, all out. The smith lights the same four
/// every night: the wall above them is black with soot, while the others are hung with cobwebs. A tap
/// lights a lantern or puts it out, and the door opens once those four alone are burning.
class Level89 final : public DoorShell {
public:
    Level89() : DoorShell(89) {}

    void initialize() override {
        buildDoorShell({.opaque = true});
        for (std::size_t i = 0; i < _items.size(); ++i) {
            _items[i] = make<Image>(Assets::texture("bulb89"));
            _items[i]->setPosition(PLACES[i].x, PLACES[i].y);
            _items[i]->setAlpha(0);
            addChild(_items[i]);
        }
        for (std::size_t i = 0; i < _items.size(); ++i) {
            _items[i]->setTouchHandler([this, i](const TouchEvent& e) {
                if (e.began()) {
                    onItemTouched(i);
                }
            });
        }
        ALevel::initialize();
    }

private:
    // Each group of four: top left, top right, bottom left, bottom right.
    static constexpr std::array<Point, 8> PLACES{
        {{3, 88}, {43, 88}, {3, 168}, {43, 168}, {233, 88}, {273, 88}, {233, 168}, {273, 168}}};

    void onItemTouched(std::size_t i) {
        playSound("itemUsed");
        bool lit = _lamps.flip(i);
        _items[i]->setAlpha(lit ? 1 : 0);
        if (_lamps.solved()) {
            cuickComplete();
            openDoorsAfter(200ms);
        }
    }

    void cuickComplete() override {
        for (const auto& lamp : _items) {
            lamp->clearTouchHandler();
        }
    }

    std::array<std::shared_ptr<Image>, 8> _items;
    TogglePattern _lamps{std::vector<bool>(8, false), {false, true, true, true, false, true, false, false}};
};

QM_REGISTER_DOOR(89, Level89)
