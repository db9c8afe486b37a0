#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>

using namespace qm;

/// A workshop with a board of six lamps on each side of its doorway. A wire on each board runs from a spark
/// through some of its lamps: switching them on in that order powers the board, and two powered boards open
/// the door. Switching a lamp off forgets that board's order so far.
class Level23 final : public DoorShell {
public:
    Level23() : DoorShell(23) {}

    void initialize() override {
        buildDoorShell({.left = {105, 106}, .rightX = 161});
        for (std::size_t i = 0; i < 6; ++i) {
            _cl[i] = addLight(LEFT[i], [this, i] { onLeftCircleTouched(i); });
        }
        for (std::size_t i = 0; i < 6; ++i) {
            _cr[i] = addLight(RIGHT[i], [this, i] { onRightCircleTouched(i); });
        }
        ALevel::initialize();
    }

private:
    // Lamps 1 to 6 of a board, row by row.
    static constexpr std::array<Point, 6> LEFT{
        {{7, 104}, {52, 104}, {7, 150}, {52, 150}, {7, 196}, {52, 196}}};
    static constexpr std::array<Point, 6> RIGHT{
        {{238, 104}, {283, 104}, {238, 150}, {283, 150}, {238, 196}, {283, 196}}};

    using Lights = std::array<std::shared_ptr<Image>, 6>;

    std::shared_ptr<Image> addLight(Point at, std::function<void()> onTap) {
        auto light = make<Image>(Assets::texture("circle23_2"));
        light->setPosition(at.x, at.y);
        light->setTouchHandler([onTap = std::move(onTap)](const TouchEvent& e) {
            if (e.began()) {
                onTap();
            }
        });
        addChild(light);
        return light;
    }

    void onLeftCircleTouched(std::size_t i) {
        onCircleTouched(_cl, _leftOn, _leftCirclesActivated, i, _leftSideCompleted, _rightSideCompleted);
    }
    void onRightCircleTouched(std::size_t i) {
        onCircleTouched(_cr, _rightOn, _rightCirclesActivated, i, _rightSideCompleted, _leftSideCompleted);
    }

    void onCircleTouched(Lights& lights, std::array<bool, 6>& on, TapSequenceWindow<std::size_t>& order,
                         std::size_t i, bool& thisDone, bool otherDone) {
        on[i] = !on[i];
        lights[i]->setTexture(Assets::texture(on[i] ? "circle23_1" : "circle23_2"));
        if (!on[i]) {
            order.clear();
            playSound("itemUsed");
            return;
        }
        if (!order.push(i)) {
            playSound("itemUsed");
            return;
        }
        for (const auto& light : lights) {
            light->clearTouchHandler();
        }
        thisDone = true;
        if (otherDone) {
            openDoorsAfter(100ms);
        }
        playSound("levelCompleted", 250);
    }

    // The chime belongs to the boards, so a skip opens the door silently.
    void playOpening() override { slideDoorsOpen(false); }

    // The lamps keep their look.
    void cuickComplete() override {
        for (const auto& light : _cl) {
            light->clearTouchHandler();
        }
        for (const auto& light : _cr) {
            light->clearTouchHandler();
        }
        _leftSideCompleted = _rightSideCompleted = true;
    }

    Lights _cl, _cr;
    std::array<bool, 6> _leftOn{}, _rightOn{};
    TapSequenceWindow<std::size_t> _leftCirclesActivated{{0, 3, 5}};
    TapSequenceWindow<std::size_t> _rightCirclesActivated{{5, 3, 2, 0}};
    bool _leftSideCompleted = false, _rightSideCompleted = false;
};

QM_REGISTER_DOOR(23, Level23)
