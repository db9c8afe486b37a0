/*
 * Builds the room from a constant table of bottles and leaves the breaking to one shared
 * ClearWithItem. A touch on the hammer picks it up as an item; a touch on a bottle is handed on
 * together with the hammer and that bottle, and a true result starts the door opening. One index
 * ties a bottle's table row, image and handler together.
 */
#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Items.h"

#include <array>
#include <string>

using namespace qm;

/// A barn with thirteen bottles about the room and a hammer on its pegs: every bottle must be broken.
class Level21 final : public DoorShell {
public:
    Level21() : DoorShell(21) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        _hammer = make<Image>(Assets::texture("hammer21"));
        _hammer->setPosition(29, 184);
        _hammer->setTouchHandler([this](const TouchEvent& e) { onHammerTouched(e); });
        addChild(_hammer);
        for (std::size_t i = 0; i < GLASSES.size(); ++i) {
            const Glass& g = GLASSES[i];
            auto glass = make<Image>(Assets::texture(g.texture));
            glass->setPosition(g.at.x, g.at.y);
            glass->setScale(g.scale);
            // The index is captured by value, because the loop variable is gone by the time a
            // touch arrives.
            glass->setTouchHandler([this, i](const TouchEvent& e) { onGlassTouched(e, i); });
            addChild(glass);
            _glasses[i] = glass;
        }
        ALevel::initialize();
    }

private:
    struct Glass {
        const char* texture{};
        Point at;
        float scale{};
    };
    // Thirteen bottles share five textures. A new row also needs a longer _glasses, which is
    // filled by the same index, and a matching count in _broken.
    static constexpr std::array<Glass, 13> GLASSES{{
        {"glass3_21", {30, 100}, 0.465f},
        {"glass2_21", {43, 103}, 0.419f},
        {"glass4_21", {56, 100}, 0.465f},
        {"glass3_21", {257, 100}, 0.465f},
        {"glass5_21", {271, 101}, 0.465f},
        {"glass3_21", {283, 100}, 0.465f},
        {"glass4_21", {262, 185}, 0.465f},
        {"glass1_21", {279, 185}, 0.465f},
        {"glass1_21", {84, 269}, 1},
        {"glass2_21", {117, 269}, 1},
        {"glass3_21", {149, 271}, 1},
        {"glass4_21", {181, 271}, 1},
        {"glass5_21", {215, 272}, 1},
    }};

    void onHammerTouched(const TouchEvent& e) {
        if (e.began()) {
            pickUpItem(*this, _hammer);
        }
    }

    void onGlassTouched(const TouchEvent& e, std::size_t i) {
        // Touches of every phase are passed on unfiltered, unlike the hammer's, so _broken decides
        // which ones count.
        if (_broken.touch(*this, e, _hammer, _glasses[i])) {
            openDoorsAfter(300ms, false);
        }
    }

    void cuickComplete() override { ClearWithItem::stop(_hammer, _glasses); }

    std::shared_ptr<Image> _hammer;
    std::array<std::shared_ptr<Image>, 13> _glasses;
    ClearWithItem _broken{13, "glassBreak"};
};

QM_REGISTER_DOOR(21, Level21)
