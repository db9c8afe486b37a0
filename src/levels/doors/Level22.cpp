#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Drags.h"

#include <array>

using namespace qm;

/// A marble hall opened by eight swipes anywhere on the scene. Each right swipe lights a blue arrow on
/// its numbered tablet; a wrong one puts them all out and the code starts again.
class Level22 final : public DoorShell {
public:
    Level22() : DoorShell(22) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        for (std::size_t i = 0; i < ARROWS.size(); ++i) {
            auto arrow = make<Image>(Assets::texture("blueArrow22"));
            arrow->setPivot(arrow->width() / 2, arrow->height() / 2);
            arrow->setPosition(ARROWS[i].at.x, ARROWS[i].at.y);
            arrow->setRotation(ARROWS[i].rotation);
            arrow->setAlpha(0);
            arrow->setTouchable(false);
            addChild(arrow);
            _arrows[i] = arrow;
        }
        ALevel::initialize();

        // The swipe catcher covers the scene down to the toolbar, just below the door number, so that
        // the controls of the heads-up display still take their own touches.
        _draggingDoor = make<Quad>(320.0f, _toolbarBg->y(), 0x000000);
        _draggingDoor->setAlpha(0);
        _draggingDoor->setTouchHandler([this](const TouchEvent& e) { onScreenTouched(e); });
        addChild(_draggingDoor);
        moveToLayer(_draggingDoor, layerOf(_homeBtn.get()) - 1);
    }

private:
    using Dir = SwipeDetector::Direction;

    struct Place {
        Point at;
        float rotation{};
    };
    static constexpr float UP = -90, DOWN = 90;
    static constexpr std::array<Place, 8> ARROWS{{
        {{48.5f, 87}, 0},
        {{47, 135}, UP},
        {{47.25f, 186.5f}, DOWN},
        {{45.75f, 234.65f}, 180},
        {{280.25f, 87.15f}, 0},
        {{278.75f, 138.15f}, DOWN},
        {{277.25f, 185.15f}, 180},
        {{279.25f, 231.5f}, UP},
    }};

    void onScreenTouched(const TouchEvent& e) {
        auto swipe = _swipes.handle(e, *this);
        if (!swipe) {
            return;
        }
        std::size_t step = _code.step();
        switch (_code.input(*swipe)) {
        case OrderedSteps<Dir>::Result::Right:
            showArrow(step);
            playSound("levelCompleted", 250);
            break;
        case OrderedSteps<Dir>::Result::Done:
            showArrow(step);
            openDoors();
            break;
        case OrderedSteps<Dir>::Result::Wrong:
            for (const auto& arrow : _arrows) {
                scope().tween(arrow, 0.35).to(Prop::Alpha, 0).ease(Ease::Linear);
            }
            break;
        }
    }

    void showArrow(std::size_t step) {
        scope().tween(_arrows.at(step), 0.35).to(Prop::Alpha, 1).ease(Ease::Linear);
    }

    void playOpening() override {
        slideDoorsOpen();
        _draggingDoor->clearTouchHandler();
        _draggingDoor->setVisible(false);
    }

    // The arrows shown so far stay as they are.
    void cuickComplete() override { _draggingDoor->clearTouchHandler(); }

    std::array<std::shared_ptr<Image>, 8> _arrows;
    std::shared_ptr<Quad> _draggingDoor;
    SwipeDetector _swipes{{Dir::Left, Dir::Right, Dir::Down, Dir::Up}, 70};
    OrderedSteps<Dir> _code{
        {Dir::Right, Dir::Up, Dir::Down, Dir::Left, Dir::Right, Dir::Down, Dir::Left, Dir::Up}};
};

QM_REGISTER_DOOR(22, Level22)
