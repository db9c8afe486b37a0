#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Items.h"

#include <array>

using namespace qm;

/// A sauna whose framed picture beside the door shows the door as it should be, bare. Four things on the
/// leaves are not in the picture; each tapped one ticks and fades, and with the fourth the door opens.
class Level55 final : public DoorShell {
public:
    Level55() : DoorShell(55) {}

    void initialize() override {
        buildDoorShell({.left = {105, 105}, .rightLeaf = ShellLayout::RightLeaf::Overlapping});
        for (std::size_t i = 0; i < DIFFERENCES.size(); ++i) {
            auto& difference = _differences[i];
            difference = make<Image>(Assets::texture("d" + std::to_string(i + 1) + "_55"));
            difference->setPosition(DIFFERENCES[i].x, DIFFERENCES[i].y);
            difference->setTouchHandler([this, &difference](const TouchEvent& e) {
                if (e.began()) {
                    onDifTouched(difference);
                }
            });
            addChild(difference);
        }
        ALevel::initialize();
    }

private:
    static constexpr std::array<Point, 4> DIFFERENCES{{{195, 108}, {110, 131}, {105, 188}, {179, 220}}};

    void onDifTouched(const DisplayPtr& difference) {
        playSound("sharpTick", 400);
        if (_found.clear(scope(), difference, 0.2, true, Ease::QuadOut)) {
            openDoorsAfter(150ms);
        }
    }

    void cuickComplete() override {
        for (const auto& difference : _differences) {
            difference->clearTouchHandler();
            difference->setVisible(false);
        }
    }

    std::array<std::shared_ptr<Image>, 4> _differences;
    TapToClear _found{4};
};

QM_REGISTER_DOOR(55, Level55)
