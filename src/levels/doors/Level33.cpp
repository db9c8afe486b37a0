#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>
#include <string>

using namespace qm;

/// A keypad of nine keys on the leaves. Five sums in Roman numerals stand in a ring round the doorway; read
/// clockwise from the starred one, their results are the code.
class Level33 final : public DoorShell {
public:
    Level33() : DoorShell(33) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        // Only the digits show, over the keypad that is painted on the leaves.
        _btns.build(*this, 9, KEY_W, KEY_H, [this](Button& btn, std::size_t i) {
            btn.setLabel(std::to_string(i + 1), "colfaxMedium", 20, LABEL, {0, 0, KEY_W, KEY_H});
            btn.setPosition(COLUMNS[i % 3], ROWS[i / 3]);
            btn.setTouchHandler([this, i](const TouchEvent& e) { onBtnTouched(e, i); });
        });
        ALevel::initialize();
    }

    void destroy() override {
        _btns.release();
        DoorShell::destroy();
    }

private:
    static constexpr int KEY_W = 18, KEY_H = 36;
    static constexpr std::array<float, 3> COLUMNS{117, 152, 190};
    static constexpr std::array<float, 3> ROWS{113, 156, 200};
    static constexpr std::uint32_t LABEL = 0xE3E7E7;

    // A key counts when the finger lifts, wherever it lifts; its digit darkens while it is held.
    void onBtnTouched(const TouchEvent& e, std::size_t i) {
        TextField& label = *_btns[i].label();
        if (e.began()) {
            label.setColor(0x000000);
            return;
        }
        if (!e.ended()) {
            return;
        }
        label.setColor(LABEL);
        playSound("btnClick");
        if (_clicks.push(static_cast<int>(i) + 1)) {
            _btns.fadeAway(scope(), Ease::QuadOut);
            playSound("levelCompleted", 250);
            openDoorsAfter(300ms, false);
        }
    }

    // The opening sound comes with the solving press, or with the skip.
    void playOpening() override { slideDoorsOpen(false); }

    void cuickComplete() override {
        for (const auto& btn : _btns.keys()) {
            scope().killTweensOf(btn);
        }
        _btns.hide();
        playSound("levelCompleted", 250);
    }

    LabelKeys _btns;
    TapSequenceWindow<int> _clicks{{7, 3, 8, 9, 3}};
};

QM_REGISTER_DOOR(33, Level33)
