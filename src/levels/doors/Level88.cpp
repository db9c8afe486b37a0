#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>

using namespace qm;

/// A crystal cavern whose bronze door carries nine keys in three rows. Five stone tablets on the floor
/// each hold a crystal in one of nine hollows laid out like the keys; pressing the keys the tablets show,
/// from left to right, opens the door. Only the last five presses count.
class Level88 final : public DoorShell {
public:
    Level88() : DoorShell(88) {}

    void initialize() override {
        buildDoorShell({.opaque = true});
        for (std::size_t i = 0; i < _btns.size(); ++i) {
            int key = static_cast<int>(i) + 1;
            Point at{COLUMNS[i % 3], ROWS[i / 3]};
            _btns[i] = addHotspot(at, {34, 34}, [this, key](const TouchEvent& e) {
                if (e.began()) {
                    onBtnTouched(key);
                }
            });
        }
        ALevel::initialize();
    }

private:
    static constexpr std::array<float, 3> COLUMNS{108, 146, 184};
    static constexpr std::array<float, 3> ROWS{115, 164, 216};

    void onBtnTouched(int key) { pressCodeKey(_clicks, key); }

    void cuickComplete() override { silenceHotspots(_btns); }

    std::array<std::shared_ptr<Quad>, 9> _btns;
    TapSequenceWindow<int> _clicks{{8, 1, 3, 2, 1}};
};

QM_REGISTER_DOOR(88, Level88)
