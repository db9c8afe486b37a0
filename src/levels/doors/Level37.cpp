#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>

using namespace qm;

/// A snowy yard with three arrow dials on each side of the gate and a small fir in front of it. Lit,
/// the fir's lights show three marks beside the left dials; the right dials mirror the left ones.
class Level37 final : public DoorShell {
public:
    Level37() : DoorShell(37) {}

    void initialize() override {
        buildDoorShell({.left = {105, 104}, .rightLeaf = ShellLayout::RightLeaf::Overlapping});
        for (std::size_t i = 0; i < _dots.size(); ++i) {
            // Each mark is an arrow of glowing paint, drawn pointing up and turned about its centre to
            // where its dial must point; unturned, it covers the place its corner is given.
            _dots[i] = addTurning("dot37", DOTS[i]);
            _dots[i]->setRotation(static_cast<float>(StepDial::angle(ANSWER[i], 45)));
            _dots[i]->setAlpha(0);
        }
        _lamp = make<Image>(Assets::texture("tree37"));
        _lamp->setPosition(100, 188);
        addChild(_lamp);
        _lights = make<Image>(Assets::texture("tree1_37"));
        _lights->setPosition(93.3f, 179.5f);
        _lights->setAlpha(0);
        _lights->setTouchHandler([this](const TouchEvent& e) { onLightsTouched(e); });
        addChild(_lights);
        for (std::size_t i = 0; i < _wheels.size(); ++i) {
            _wheels[i] = addTurning("arrow37", WHEELS[i]);
            _wheels[i]->setTouchHandler(onTouchBegan([this, i] { onWheelTouched(i); }));
        }
        ALevel::initialize();
    }

private:
    static constexpr std::array<Point, 3> DOTS{{{7, 96}, {64, 176}, {64, 223}}};
    static constexpr std::array<int, 6> ANSWER{6, 3, 2, 2, 5, 6};
    static constexpr std::array<Point, 6> WHEELS{
        {{31, 83}, {31, 143}, {31, 209}, {265, 83}, {265, 143}, {265, 209}}};

    void onWheelTouched(std::size_t i) {
        int angle = StepDial::angle(_states.step(i), 45);
        const auto& wheel = _wheels[i];
        // On from wherever a turn still under way has brought it.
        float target = StepDial::forwardFrom(wheel->rotation(), static_cast<float>(angle));
        scope().tween(wheel, 0.3).to(Prop::Rotation, target).ease(Ease::QuadOut);
        if (_states.solved()) {
            openDoorsAfter(200ms);
        }
    }

    void onLightsTouched(const TouchEvent& e) {
        if (!e.began()) {
            return;
        }
        playSound("btnClick");
        float alpha = _lights->alpha() == 1 ? 0.0f : 1.0f;
        _lights->setAlpha(alpha);
        for (const auto& dot : _dots) {
            dot->setAlpha(alpha);
        }
    }

    // The dials and the lights keep what they show.
    void cuickComplete() override {
        _lights->clearTouchHandler();
        for (const auto& wheel : _wheels) {
            wheel->clearTouchHandler();
        }
    }

    std::array<std::shared_ptr<Image>, 3> _dots;
    std::shared_ptr<Image> _lamp, _lights;
    std::array<std::shared_ptr<Image>, 6> _wheels;
    TapCycle _states{{8, 8, 8, 8, 8, 8}, {0, 0, 0, 0, 0, 0}, {ANSWER.begin(), ANSWER.end()}};
};

QM_REGISTER_DOOR(37, Level37)
