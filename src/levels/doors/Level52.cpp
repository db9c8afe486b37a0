#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>

using namespace qm;

/// An observatory whose star chart leads from a comet through four constellations. The keypad painted
/// across the leaves opens to the number of stars in each, in the chart's order; only the last four
/// keys count.
class Level52 final : public DoorShell {
public:
    Level52() : DoorShell(52) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        for (std::size_t digit = 0; digit < KEYS.size(); ++digit) {
            Size size = digit == 0 ? Size{109, 35} : Size{33, 32};
            _btns[digit] = addHotspot(KEYS[digit], size, [this, digit](const TouchEvent& e) {
                if (e.began()) {
                    onBtnTouched(static_cast<int>(digit));
                }
            });
        }
        ALevel::initialize();
    }

private:
    // Key 0 is the wide one under the grid; 1 to 9 run row by row from the top left.
    static constexpr std::array<Point, 10> KEYS{{{107, 224},
                                                 {107, 107},
                                                 {145, 107},
                                                 {183, 107},
                                                 {107, 145},
                                                 {145, 145},
                                                 {183, 145},
                                                 {107, 186},
                                                 {145, 186},
                                                 {183, 186}}};

    void onBtnTouched(int digit) { pressCodeKey(_clicks, digit); }

    void cuickComplete() override { silenceHotspots(_btns); }

    std::array<std::shared_ptr<Quad>, 10> _btns;
    TapSequenceWindow<int> _clicks{{7, 5, 4, 3}};
};

QM_REGISTER_DOOR(52, Level52)
