#include "Assets.h"
#include "engine/Engine.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

using namespace qm;

/// A winter hall by night. Six candles stand in sconces beside the door, their dishes pierced with one
/// to six holes, each candle's cut in a shape of its own, and each burns down in its own time, the
/// tallest longest. Six of the sixteen slates of the floor are inlaid with a gem of a candle's shape in
/// the colour of its wax and light it when stepped on; lit in the order of their holes, all six burning
/// at once, they open the door. A burning candle is seen to burn down, its flame sinking with its wax,
/// and stands whole again once it has gone out.
class Level93 final : public DoorShell {
public:
    Level93() : DoorShell(93) {}

    void initialize() override {
        buildDoorShell({.left = {102, 105}, .arrowY = 160, .opaque = true});
        for (std::size_t k = 0; k < _wax.size(); ++k) {
            // Each stick shortens toward its foot on the dish.
            auto wax = make<Image>(Assets::texture("wax" + std::to_string(k + 1) + "_93"));
            wax->setPivot(wax->width() / 2, WAX_HEIGHT[k] + 5);
            wax->setPosition(k < 3 ? 35 : 264, WAX_FOOT[k]);
            wax->setTouchable(false);
            addChild(wax);
            _wax[k] = wax;
        }
        for (std::size_t k = 0; k < _lights.size(); ++k) {
            auto flame = make<Image>(Assets::texture("light93"));
            flame->setPosition(k < 3 ? 25 : 254, flameY(k));
            flame->setAlpha(0);
            addChild(flame);
            _lights[k] = flame;
        }
        addSwitches(0, 8);
        ALevel::initialize();
        // The lower row lies over the heads-up display and the fade cover.
        addSwitches(8, 16);
    }

    void update(double seconds) override {
        ALevel::update(seconds);
        if (!_running) {
            return;
        }
        double now = Engine::current().device().nowMs();
        for (std::size_t k = 0; k < _lights.size(); ++k) {
            if (_lights[k]->alpha() == 0) {
                continue;
            }
            if (now - _timeStamps[k] > BURN_SECONDS[k] * 1000) {
                _timeStamps[k] = 0;
                _lights[k]->setAlpha(0);
                burnDown(k, 0);
            } else {
                burnDown(k, (now - _timeStamps[k]) / (BURN_SECONDS[k] * 1000));
            }
        }
    }

private:
    // The switch of each candle, counted from 0: upper row 0 to 7, lower row 8 to 15.
    static constexpr std::array<std::size_t, 6> SWITCH_OF{9, 15, 6, 2, 4, 11};
    static constexpr std::array<double, 6> BURN_SECONDS{14, 13, 13, 12, 11.5, 11};
    // The wax sticks as they stand unlit, in points, and where each one's foot meets its dish.
    static constexpr std::array<float, 6> WAX_HEIGHT{30, 27, 27, 24, 22, 20};
    static constexpr std::array<float, 6> WAX_FOOT{133, 191, 252, 127, 186, 245};
    static constexpr float STUB = 5; // what is left of a stick as its flame gutters out

    static float flameY(std::size_t k) { return 77 + 61 * static_cast<float>(k % 3); }

    // Shortens candle k's stick by the share of its burn time that has passed and lowers its flame
    // with it, in half-point steps so that the picture changes only now and then.
    void burnDown(std::size_t k, double share) {
        float burnt = std::floor(static_cast<float>(share) * (WAX_HEIGHT[k] - STUB) * 2) / 2;
        _wax[k]->setScaleY((WAX_HEIGHT[k] - burnt) / WAX_HEIGHT[k]);
        _lights[k]->setY(flameY(k) + burnt);
    }

    void addSwitches(std::size_t from, std::size_t to) {
        for (std::size_t n = from; n < to; ++n) {
            Point at{15 + 38 * static_cast<float>(n % 8), n < 8 ? 263.0f : 304.0f};
            _btns[n] = addHotspot(at, {23, 35}, [this, n](const TouchEvent& e) {
                if (e.began()) {
                    onBtnTouched(n);
                }
            });
        }
    }

    void onBtnTouched(std::size_t n) {
        playSound("btnClick");
        for (std::size_t k = 0; k < SWITCH_OF.size(); ++k) {
            if (SWITCH_OF[k] != n || _lights[k]->alpha() != 0) {
                continue;
            }
            _timeStamps[k] = Engine::current().device().nowMs();
            _lights[k]->setAlpha(1);
            // All six burning, and the last six lightings in candle order.
            if (_turnOnOrder.push(n) && allBurning()) {
                openDoorsAfter(100ms);
            }
            return;
        }
    }

    bool allBurning() const {
        for (const auto& flame : _lights) {
            if (flame->alpha() == 0) {
                return false;
            }
        }
        return true;
    }

    // Every candle burns for good, and no slate lights anything any more.
    void cuickComplete() override {
        _running = false;
        for (const auto& btn : _btns) {
            btn->clearTouchHandler();
        }
        for (const auto& flame : _lights) {
            flame->setAlpha(1);
        }
    }

    std::array<std::shared_ptr<Image>, 6> _wax;
    std::array<std::shared_ptr<Image>, 6> _lights;
    std::array<std::shared_ptr<Quad>, 16> _btns;
    std::array<double, 6> _timeStamps{};
    TapSequenceWindow<std::size_t> _turnOnOrder{{SWITCH_OF.begin(), SWITCH_OF.end()}};
    bool _running = true;
};

QM_REGISTER_DOOR(93, Level93)
