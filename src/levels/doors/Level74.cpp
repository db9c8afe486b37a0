#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>
#include <memory>

using namespace qm;

/// A teahouse whose two leaves are lacquered with six small panels of a tea bush growing, from the seed in
/// the soil to the bush in flower. The panels are tapped from seed to flower, and only the last six taps
/// count.
class Level74 final : public DoorShell {
public:
    Level74() : DoorShell(74) {}

    void initialize() override {
        buildDoorShell({.left = {105, 106}, .rightX = 162});
        for (std::size_t i = 0; i < PANELS.size(); ++i) {
            auto spot = addHotspot({0, 0}, {44, 44}, [this, i](const TouchEvent& e) {
                if (e.began()) {
                    onItemTouched(i);
                }
            });
            // In the leaf's frame, so that it is clipped with it; it stays there when the leaf slides,
            // hidden by then.
            const auto& leaf = i % 2 == 0 ? _leftDoorCnt : _rightDoorCnt;
            spot->setPosition(PANELS[i].x - leaf->x(), PANELS[i].y - leaf->y());
            leaf->addChild(spot);
            _items[i] = spot;
        }
        ALevel::initialize();
    }

private:
    // Panels 1 to 6: left and right leaf, row by row from the top, in door points.
    static constexpr std::array<Point, 6> PANELS{
        {{112, 111.5f}, {169, 111.5f}, {112, 160}, {169, 160}, {112, 209}, {169, 209}}};

    void onItemTouched(std::size_t panel) {
        playSound("btnClick");
        if (_clickedItems.push(panel)) {
            cuickComplete();
            openDoorsAfter(100ms);
        }
    }

    void cuickComplete() override {
        for (const auto& item : _items) {
            item->clearTouchHandler();
            item->setVisible(false);
        }
    }

    std::array<std::shared_ptr<Quad>, 6> _items;
    // Seed (right, bottom), sprout, first leaves, bush, bud, flower (right, top).
    TapSequenceWindow<std::size_t> _clickedItems{{5, 3, 2, 4, 0, 1}};
};

QM_REGISTER_DOOR(74, Level74)
