#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>

using namespace qm;

/// A kitchen with eight painted plates: three down each wall and one on each leaf. The plate rack in
/// front of the door holds twelve small plates in two rows, and tapping the big plates in the rack's
/// order, from its flagged end, opens the door. Only the last twelve taps count.
class Level42 final : public DoorShell {
public:
    Level42() : DoorShell(42) {}

    void initialize() override {
        buildDoorShell({.left = {105, 104}, .rightLeaf = ShellLayout::RightLeaf::Overlapping});
        for (std::size_t i = 0; i < ZONES.size(); ++i) {
            int zone = static_cast<int>(i) + 1;
            _btns[i] = addHotspot(ZONES[i], {49, 53}, [this, zone](const TouchEvent& e) {
                if (e.began()) {
                    onBtnTouched(zone);
                }
            });
        }
        ALevel::initialize();
    }

private:
    // Zones 1 to 3 down the left wall, 4 and 5 on the leaves, 6 to 8 down the right wall.
    static constexpr std::array<Point, 8> ZONES{
        {{21, 78}, {21, 144}, {21, 206}, {106, 144}, {167, 144}, {254, 78}, {254, 144}, {254, 206}}};

    void onBtnTouched(int zone) { pressCodeKey(_clicks, zone); }

    void cuickComplete() override { silenceHotspots(_btns); }

    std::array<std::shared_ptr<Quad>, 8> _btns;
    TapSequenceWindow<int> _clicks{{2, 4, 5, 7, 1, 4, 3, 5, 7, 2, 4, 7}};
};

QM_REGISTER_DOOR(42, Level42)
