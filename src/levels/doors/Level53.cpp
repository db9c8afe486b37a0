#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>

using namespace qm;

/// A hotel lobby with four clocks of one hand each, two beside the door on either side. A tap moves a
/// clock's hand on an hour. The porter's card on the desk shows the four cases in turn, each shaded as
/// far round as its hand must go: the bottom right five hours, the bottom left six, the top left a full
/// turn, the top right five. The clocks count in that order; a clock tapped out of turn wipes the count.
class Level53 final : public DoorShell {
public:
    Level53() : DoorShell(53) {}

    void initialize() override {
        buildDoorShell({.left = {105, 106}, .rightX = 162, .arrowY = 140});
        _bg->setTouchable(true);
        for (std::size_t i = 0; i < CLOCKS.size(); ++i) {
            auto hand = make<Image>(Assets::texture("hourHand53"));
            hand->setPivot(hand->width() / 2, 24);
            hand->setPosition(CLOCKS[i].x, CLOCKS[i].y);
            addChild(hand);
            _hourHands[i] = hand;
        }
        for (std::size_t i = 0; i < CLOCKS.size(); ++i) {
            auto clock = make<Quad>(51, 51, 0x000000);
            clock->setPivot(25.5f, 25.5f);
            clock->setPosition(CLOCKS[i].x, CLOCKS[i].y);
            clock->setAlpha(0);
            clock->setTouchHandler([this, i](const TouchEvent& e) {
                if (e.began()) {
                    onClockTouched(i);
                }
            });
            addChild(clock);
            _clocks[i] = clock;
        }
        ALevel::initialize();
    }

private:
    // Clocks 1 top left, 2 top right, 3 bottom left, 4 bottom right: the hands' pivots.
    static constexpr std::array<Point, 4> CLOCKS{{{49, 114}, {272, 114}, {49, 213}, {272, 213}}};
    // The taps each clock wants, counted in the order 4, 3, 1, 2.
    static constexpr std::array<int, 4> WANTED{12, 5, 6, 5};

    void onClockTouched(std::size_t i) {
        playSound("itemUsed");
        _steps[i] = (_steps[i] + 1) % 12;
        _hourHands[i]->setRotation(static_cast<float>(StepDial::angle(_steps[i], 30)));
        countTap(i);
        if (i == 1 && _finishSteps == WANTED) {
            cuickComplete();
            openDoorsAfter(100ms);
        }
    }

    // Each clock counts only once the clocks before it in the order are complete; clock 4, the first,
    // starts the later counts again but keeps its own.
    void countTap(std::size_t i) {
        auto& c = _finishSteps;
        switch (i) {
        case 3:
            c[0] = c[1] = c[2] = 0;
            c[3] = std::min(c[3] + 1, 5);
            break;
        case 2:
            c[0] = c[1] = 0;
            if (++c[2] > 6 || c[3] != 5) {
                c[2] = c[3] = 0;
            }
            break;
        case 0:
            c[1] = 0;
            if (++c[0] > 12 || c[2] != 6 || c[3] != 5) {
                c[0] = c[2] = c[3] = 0;
            }
            break;
        default:
            if (++c[1] > 5 || c[0] != 12 || c[2] != 6 || c[3] != 5) {
                c = {0, 0, 0, 0};
            }
            break;
        }
    }

    // The hands stay where they point.
    void cuickComplete() override {
        for (const auto& clock : _clocks) {
            clock->clearTouchHandler();
        }
    }

    std::array<std::shared_ptr<Image>, 4> _hourHands;
    std::array<std::shared_ptr<Quad>, 4> _clocks;
    std::array<int, 4> _steps{};
    std::array<int, 4> _finishSteps{};
};

QM_REGISTER_DOOR(53, Level53)
