#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>
#include <memory>
#include <string>

using namespace qm;

/// A lighthouse keeper's room at night. The keeper's chalk board keeps a tally of the ships and the gulls
/// seen from the gallery; the brass counter before the door has a ship window and a gull window, each
/// stepped on by a tap from 0 to 15 and round again. The tallies set in both windows open the door.
class Level79 final : public DoorShell {
public:
    Level79() : DoorShell(79) {}

    void initialize() override {
        buildDoorShell({.left = {103, 105}, .opaque = true});
        for (std::size_t i = 0; i < NUMBERS.size(); ++i) {
            auto tf = make<TextField>(67.0f, 67.0f, "0", "dsDigitalNumbers2", 46.0f, 0x000000);
            tf->setAlign(HAlign::Center, VAlign::Center);
            tf->setPosition(NUMBERS[i].x, NUMBERS[i].y);
            tf->setTouchHandler([this, i](const TouchEvent& e) {
                if (e.began()) {
                    onTfTouched(i);
                }
            });
            _tfs[i] = tf;
        }
        ALevel::initialize();
        // Laid over the fade cover: the counter's windows glow from the first frame to the last.
        for (const auto& tf : _tfs) {
            addChild(tf);
        }
    }

private:
    static constexpr std::array<Point, 2> NUMBERS{{{78, 292}, {172, 292}}};
    static constexpr std::array<const char*, 2> ANSWER{"13", "14"};
    static constexpr int VALUES = 16; // 0 to 15

    void onTfTouched(std::size_t i) {
        playSound("btnClick");
        int next = std::stoi(_tfs[i]->text()) + 1;
        _tfs[i]->setText(std::to_string(next == VALUES ? 0 : next));
        if (_tfs[0]->text() == ANSWER[0] && _tfs[1]->text() == ANSWER[1]) {
            cuickComplete();
            openDoorsAfter(200ms);
        }
    }

    // The counter shows the tallies and steps no more.
    void cuickComplete() override {
        for (std::size_t i = 0; i < _tfs.size(); ++i) {
            _tfs[i]->clearTouchHandler();
            _tfs[i]->setText(ANSWER[i]);
        }
    }

    std::array<std::shared_ptr<TextField>, 2> _tfs;
};

QM_REGISTER_DOOR(79, Level79)
