#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>
#include <string>

using namespace qm;

/// A library with two counter boxes of three wheels each. A tap turns a wheel on by one, from 9 back
/// to 0; the slates on the walls give the six digits as sums and differences of dice.
class Level24 final : public DoorShell {
public:
    Level24() : DoorShell(24) {}

    void initialize() override {
        buildDoorShell({.left = {103, 105}, .rightLeaf = ShellLayout::RightLeaf::Overlapping});
        for (std::size_t i = 0; i < DIGITS.size(); ++i) {
            auto tf = make<TextField>(36.0f, 40.0f, "0", "colfaxMedium", 20.0f, 0xCE0F19);
            tf->setAlign(HAlign::Center, VAlign::Center);
            tf->setPosition(DIGITS[i].x, DIGITS[i].y);
            addChild(tf);
            _texts[i] = tf;
        }
        for (std::size_t i = 0; i < DIGITS.size(); ++i) {
            _buttons[i] = addHotspot(DIGITS[i], {34, 34}, [this, i](const TouchEvent& e) {
                if (e.began()) {
                    onBtnTouched(i);
                }
            });
        }
        ALevel::initialize();
    }

private:
    static constexpr std::array<Point, 6> DIGITS{
        {{11, 284}, {51, 284}, {91, 284}, {196, 284}, {236, 284}, {276, 284}}};

    void onBtnTouched(std::size_t i) {
        playSound("itemUsed");
        _texts[i]->setText(std::to_string(_digits.step(i)));
        if (_digits.solved()) {
            cuickComplete();
            openDoors();
        }
    }

    // The digits keep what they show.
    void cuickComplete() override {
        for (const auto& button : _buttons) {
            button->clearTouchHandler();
        }
    }

    std::array<std::shared_ptr<TextField>, 6> _texts;
    std::array<std::shared_ptr<Quad>, 6> _buttons;
    TapCycle _digits{{10, 10, 10, 10, 10, 10}, {0, 0, 0, 0, 0, 0}, {2, 4, 5, 6, 3, 0}};
};

QM_REGISTER_DOOR(24, Level24)
