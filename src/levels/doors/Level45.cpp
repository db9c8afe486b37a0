#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>
#include <string>

using namespace qm;

/// A glasshouse: eight counters on the leaves, each counting up a step a tap from 0 to 9 and round
/// again. Beside each counter a small brass sign names a thing on the wall at its side, at its height;
/// set each counter to the number of parts that thing has, and the door opens.
class Level45 final : public DoorShell {
public:
    Level45() : DoorShell(45) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        // Only the white digit shows, over the window that is painted on the leaves.
        _btns.build(*this, ANSWER.size(), DIGIT_W, DIGIT_H, [this](Button& btn, std::size_t i) {
            btn.setLabel("0", "colfaxMedium", 18, 0xFFFFFF, {0, 0, DIGIT_W, DIGIT_H});
            btn.setPosition(i < 4 ? 118 : 174, ROWS[i % 4]);
            btn.setTouchHandler(onTouchBegan([this, i] { onBtnTouched(i); }));
        });
        ALevel::initialize();
    }

    void destroy() override {
        _btns.release();
        DoorShell::destroy();
    }

private:
    static constexpr int DIGIT_W = 34, DIGIT_H = 33;
    static constexpr std::array<float, 4> ROWS{109, 147, 184, 221};
    static constexpr std::array<const char*, 8> ANSWER{"5", "2", "4", "5", "4", "8", "2", "3"};

    void onBtnTouched(std::size_t i) {
        playSound("btnClick");
        TextField& label = *_btns[i].label();
        label.setText(std::to_string((std::stoi(label.text()) + 1) % 10));
        for (std::size_t k = 0; k < _btns.size(); ++k) {
            if (_btns[k].label()->text() != ANSWER[k]) {
                return;
            }
        }
        _btns.fadeAway(scope(), Ease::Linear);
        openDoorsAfter(300ms, false);
    }

    // A skip hides the counters, whatever they read.
    void cuickComplete() override { _btns.hide(); }

    LabelKeys _btns; // the counters
};

QM_REGISTER_DOOR(45, Level45)
