#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>
#include <string>

using namespace qm;

/// Two white digits beside the door, each turned on by a tap, from 9 back to 0. The room's red and green
/// things say what each must show.
class Level34 final : public DoorShell {
public:
    Level34() : DoorShell(34) {}

    void initialize() override {
        buildDoorShell({.left = {105, 104}, .rightLeaf = ShellLayout::RightLeaf::Overlapping});
        for (std::size_t i = 0; i < DIGITS.size(); ++i) {
            auto tf = make<TextField>(48.0f, 48.0f, "0", "colfaxMedium", 20.0f, 0xFFFFFF);
            tf->setAlign(HAlign::Center, VAlign::Center);
            tf->setPosition(DIGITS[i].x, DIGITS[i].y);
            addChild(tf);
            _tfs[i] = tf;
        }
        for (std::size_t i = 0; i < DIGITS.size(); ++i) {
            // The touch areas start two points below the digits.
            _btns[i] = addHotspot({DIGITS[i].x, DIGITS[i].y + 2}, {48, 48}, [this, i](const TouchEvent& e) {
                if (e.began()) {
                    onBtnTouched(i);
                }
            });
        }
        ALevel::initialize();
    }

private:
    static constexpr std::array<Point, 2> DIGITS{{{16, 178}, {248, 178}}};

    void onBtnTouched(std::size_t i) {
        playSound("itemUsed");
        _tfs[i]->setText(std::to_string(_digits.step(i)));
        if (_digits.solved()) {
            openDoorsAfter(0ms);
        }
    }

    // The digits keep what they show.
    void cuickComplete() override {
        for (const auto& btn : _btns) {
            btn->clearTouchHandler();
        }
    }

    std::array<std::shared_ptr<TextField>, 2> _tfs;
    std::array<std::shared_ptr<Quad>, 2> _btns;
    TapCycle _digits{{10, 10}, {0, 0}, {4, 5}};
};

QM_REGISTER_DOOR(34, Level34)
