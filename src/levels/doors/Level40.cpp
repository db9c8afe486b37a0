#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>

using namespace qm;

/// A marble hall whose leaves carry four lamps each, all out. The gilt mirror beside the door shows the
/// doorway with some of them lit, as mirrors do, the other way round; lit so, the lamps open the door.
class Level40 final : public DoorShell {
public:
    Level40() : DoorShell(40) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        for (std::size_t i = 0; i < _lamps.size(); ++i) {
            const Lamp& l = LAMPS[i];
            auto lamp = make<Image>(Assets::texture("on40"));
            lamp->setAlpha(0);
            const Container& leaf = l.leftLeaf ? *_leftDoorCnt : *_rightDoorCnt;
            // The lamp rides on its leaf from its ride offset, which lies up to two points off where it
            // rests while the door is shut: the opening's first step sets it there.
            rideOnLeaf(lamp, l.leftLeaf, {leaf.x() + l.rideX, leaf.y() + l.at.y});
            lamp->setX(l.at.x);
            lamp->setTouchHandler([this, i](const TouchEvent& e) {
                if (e.began()) {
                    onTouched(i);
                }
            });
            _lamps[i] = lamp;
        }
        ALevel::initialize();
    }

private:
    struct Lamp {
        bool leftLeaf{};
        Point at; // in its leaf's container
        float rideX{};
    };
    static constexpr std::array<Lamp, 8> LAMPS{{{true, {19.5f, 28.5f}, 20},
                                                {true, {19.5f, 61.5f}, 20},
                                                {true, {20.5f, 94.5f}, 20},
                                                {true, {22, 127.5f}, 20},
                                                {false, {6.5f, 28.5f}, 7},
                                                {false, {7.5f, 61.5f}, 8},
                                                {false, {7, 94.5f}, 7},
                                                {false, {7, 127.5f}, 7}}};

    void onTouched(std::size_t i) {
        playSound("btnClick");
        _lamps[i]->setAlpha(_pattern.flip(i) ? 1.0f : 0.0f);
        if (_pattern.solved()) {
            openDoorsAfter(200ms);
        }
    }

    // The lamps keep their light and ride out with the leaves.
    void cuickComplete() override {
        for (const auto& lamp : _lamps) {
            lamp->clearTouchHandler();
        }
    }

    std::array<std::shared_ptr<Image>, 8> _lamps;
    TogglePattern _pattern{std::vector<bool>(8, false), {false, true, true, true, true, true, false, false}};
};

QM_REGISTER_DOOR(40, Level40)
