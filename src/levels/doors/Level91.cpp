#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>
#include <string>

using namespace qm;

/// A winter hall. Four ornaments hang at the sides of the doorway and spin back and forth without end,
/// each turning its own number of full turns before it swings back. Four ice tablets on the floor, each
/// marked with one ornament, take a digit each; set to the turns of their ornaments, they open the door.
class Level91 final : public DoorShell {
public:
    Level91() : DoorShell(91) {}

    void initialize() override {
        buildDoorShell({.left = {104, 105}, .arrowY = 160, .opaque = true});
        for (std::size_t i = 0; i < _items.size(); ++i) {
            auto item = addTurning("item" + std::to_string(i + 1) + "_91", ITEM_AT[i]);
            // One full turn a second: its turns one way, then as many back, for ever.
            scope()
                .tween(item, TURNS[i])
                .to(Prop::Rotation, 360.0f * static_cast<float>(TURNS[i]))
                .ease(Ease::Linear)
                .repeat(-1, true);
            _items[i] = item;
        }
        for (std::size_t i = 0; i < _tfs.size(); ++i) {
            auto tf = make<TextField>(30.0f, 30.0f, "0", "candyScript_0", 28.0f, 0xFFFFFF);
            tf->setAlign(HAlign::Center, VAlign::Center);
            tf->setPosition(DIGIT_X[i], 315);
            tf->setTouchHandler([this, i](const TouchEvent& e) { onTfTouched(e, i); });
            _tfs[i] = tf;
        }
        ALevel::initialize();
        // Over the heads-up display and the fade cover: the digits show from the first frame.
        for (const auto& tf : _tfs) {
            addChild(tf);
        }
    }

    void destroy() override {
        for (const auto& item : _items) {
            if (item) {
                scope().killTweensOf(item);
            }
        }
        for (const auto& tf : _tfs) {
            if (tf) {
                tf->clearTouchHandler();
            }
        }
        DoorShell::destroy();
    }

private:
    static constexpr std::array<Point, 4> ITEM_AT{{{14, 92}, {240, 102}, {25, 178}, {260, 182}}};
    static constexpr std::array<int, 4> TURNS{4, 2, 3, 6};
    static constexpr std::array<float, 4> DIGIT_X{34, 115, 190, 255};

    void onTfTouched(const TouchEvent& e, std::size_t i) {
        if (!e.began()) {
            return;
        }
        playSound("btnClick");
        _tfs[i]->setText(std::to_string(_digits.step(i)));
        if (_digits.solved()) {
            openDoorsAfter(300ms);
        }
    }

    void cuickComplete() override {
        for (std::size_t i = 0; i < _tfs.size(); ++i) {
            _tfs[i]->clearTouchHandler();
            _digits.set(i, TURNS[i]);
            _tfs[i]->setText(std::to_string(TURNS[i]));
            scope().killTweensOf(_items[i]);
            _items[i]->setRotation(0);
        }
    }

    std::array<std::shared_ptr<Image>, 4> _items;
    std::array<std::shared_ptr<TextField>, 4> _tfs;
    TapCycle _digits{{10, 10, 10, 10}, {0, 0, 0, 0}, {TURNS[0], TURNS[1], TURNS[2], TURNS[3]}};
};

QM_REGISTER_DOOR(91, Level91)
