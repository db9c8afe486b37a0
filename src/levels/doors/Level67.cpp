#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>
#include <memory>

using namespace qm;

/// A station booking hall with four milk bottles waiting for the train, each filled to its own height.
/// The dairy's sign pours a glass from empty to full: the bottles are tapped in that order, and only the
/// last four taps count.
class Level67 final : public DoorShell {
public:
    Level67() : DoorShell(67) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}, .opaque = true});
        for (std::size_t i = 0; i < BOTTLES.size(); ++i) {
            _btns[i] = addHotspot(BOTTLES[i], {34, 71}, [this, i](const TouchEvent& e) {
                if (e.began()) {
                    onBtnTouched(i);
                }
            });
        }
        ALevel::initialize();
    }

private:
    // In the order they are tapped: empty in the middle, a third on the left, two thirds on the bench at
    // the right, full on the trunk at the far left.
    static constexpr std::array<Point, 4> BOTTLES{{{151, 285}, {67, 290}, {267, 222}, {22, 225}}};

    void onBtnTouched(std::size_t bottle) { pressCodeKey(_clicks, bottle); }

    void cuickComplete() override { silenceHotspots(_btns); }

    std::array<std::shared_ptr<Quad>, 4> _btns;
    TapSequenceWindow<std::size_t> _clicks{{0, 1, 2, 3}};
};

QM_REGISTER_DOOR(67, Level67)
