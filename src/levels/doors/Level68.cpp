#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>
#include <memory>
#include <string>

using namespace qm;

/// A music room at dusk with a walnut music chest before the door. Four instruments are inlaid on its lid
/// over four counter wheels; a tap turns a wheel on by one, from 9 back to 0. Each wheel wants the
/// strings, prongs or bars of the instrument above it.
class Level68 final : public DoorShell {
public:
    Level68() : DoorShell(68) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}, .opaque = true});
        for (std::size_t i = 0; i < DIGITS.size(); ++i) {
            auto tf = make<TextField>(38.0f, 40.0f, "0", "MMaFraktur_0", 30.0f, 0x333333);
            tf->setAlign(HAlign::Center, VAlign::Center);
            tf->setPosition(DIGITS[i].x, DIGITS[i].y);
            tf->setTouchHandler([this, i](const TouchEvent& e) {
                if (e.began()) {
                    onTfTouched(i);
                }
            });
            addChild(tf);
            _tfs[i] = tf;
        }
        ALevel::initialize();
    }

private:
    static constexpr std::array<Point, 4> DIGITS{{{50, 325}, {105, 325}, {161, 325}, {217, 325}}};
    static constexpr std::array<int, 4> ANSWER{2, 6, 8, 4};

    void onTfTouched(std::size_t i) {
        playSound("btnClick");
        _tfs[i]->setText(std::to_string(_digits.step(i)));
        if (_digits.solved()) {
            cuickComplete();
            openDoorsAfter(200ms);
        }
    }

    // The wheels show the answer and turn no more.
    void cuickComplete() override {
        for (std::size_t i = 0; i < _tfs.size(); ++i) {
            _tfs[i]->clearTouchHandler();
            _digits.set(i, ANSWER[i]);
            _tfs[i]->setText(std::to_string(ANSWER[i]));
        }
    }

    std::array<std::shared_ptr<TextField>, 4> _tfs;
    TapCycle _digits{{10, 10, 10, 10}, {0, 0, 0, 0}, {ANSWER.begin(), ANSWER.end()}};
};

QM_REGISTER_DOOR(68, Level68)
