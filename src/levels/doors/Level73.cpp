#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>
#include <memory>

using namespace qm;

/// A burial chamber whose stone leaves are carved with twelve gilded stars, three to a row. The star chart
/// painted on the wall runs a path from its red sun through seven of them: the stars are touched along
/// it, and only the last seven touches count.
class Level73 final : public DoorShell {
public:
    Level73() : DoorShell(73) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        for (std::size_t i = 0; i < _btns.size(); ++i) {
            Point at{COLUMNS[i % 3], ROWS[i / 3]};
            _btns[i] = addHotspot(at, {36, 36}, [this, i](const TouchEvent& e) {
                if (e.began()) {
                    onBtnTouched(i);
                }
            });
        }
        ALevel::initialize();
    }

private:
    // Stars 1 to 12, row by row from the top left.
    static constexpr std::array<float, 3> COLUMNS{103, 142, 181};
    static constexpr std::array<float, 4> ROWS{101, 141, 180, 219};

    void onBtnTouched(std::size_t star) { pressCodeKey(_clicks, star); }

    void cuickComplete() override { silenceHotspots(_btns); }

    std::array<std::shared_ptr<Quad>, 12> _btns;
    // The chart's path: stars 1, 7, 12, 9, 3, 2, 8.
    TapSequenceWindow<std::size_t> _clicks{{0, 6, 11, 8, 2, 1, 7}};
};

QM_REGISTER_DOOR(73, Level73)
