#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>
#include <string>

using namespace qm;

/// The works room of a clock tower. Seven clock weights hang on their chains out of the oak beam, one
/// over each of the seven clocks on the bench below; a tap lets a weight down a notch, and from the
/// fifth notch back up. A weight runs down an hour a notch, so the door opens once each weight hangs as
/// far down as its clock has run since twelve.
class Level61 final : public DoorShell {
public:
    Level61() : DoorShell(61) {}

    void initialize() override {
        buildDoorShell({.left = {105, 105},
                        .rightLeaf = ShellLayout::RightLeaf::Overlapping,
                        .arrowY = 160,
                        .opaque = true});
        // The weights show only below the beam: the band clips them, and takes touches only there.
        _itemCnt = make<Container>();
        _itemCnt->setPosition(0, 65);
        _itemCnt->setClipRect(Rect{0, 0, static_cast<float>(Assets::realBaseWidth), 92});
        addChild(_itemCnt);
        for (std::size_t i = 0; i < _items.size(); ++i) {
            auto ball = make<Image>(Assets::texture("item61"));
            ball->setName(std::to_string(i));
            ball->setPosition(BALL_X[i], TOP);
            ball->setTouchHandler([this, i](const TouchEvent& e) {
                if (e.began()) {
                    onItemTouched(i);
                }
            });
            _itemCnt->addChild(ball);
            _items[i] = ball;
        }
        ALevel::initialize();
    }

private:
    static constexpr std::array<float, 7> BALL_X{13, 58, 102, 147, 190, 234, 279};
    static constexpr float TOP = -50, NOTCH = 12.5f;

    // No sound: the weight's drop is its answer. The check reads the counters, not the drawn depth.
    void onItemTouched(std::size_t i) {
        int notch = _steps.step(i);
        scope().tween(_items[i], 0.3).to(Prop::Y, TOP + NOTCH * static_cast<float>(notch)).ease(Ease::Linear);
        if (_steps.solved()) {
            openDoorsAfter(200ms);
        }
    }

    // The weights stay where they hang; only their taps stop.
    void cuickComplete() override {
        for (const auto& ball : _items) {
            ball->clearTouchHandler();
        }
    }

    std::shared_ptr<Container> _itemCnt;
    std::array<std::shared_ptr<Image>, 7> _items;
    TapCycle _steps{{5, 5, 5, 5, 5, 5, 5}, {0, 0, 0, 0, 0, 0, 0}, {4, 3, 1, 4, 3, 4, 2}};
};

QM_REGISTER_DOOR(61, Level61)
